/*
 * Keeps pixels in one array of bytes without gaps between rows, and converts them from and to
 * picture files and colors. The constructor checks the size before it allocates, and `Decode` ends
 * in that constructor too. Access by coordinates goes through `OffsetOf`, which checks both of
 * them, while loops over the whole image step through the bytes directly.
 */
#include "platform/engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "base/checked.h"

namespace lantern {
namespace {

constexpr float fullByte = 255;

std::array<uint8_t, Image::channels> ToBytes(Color color) {
    // Adding a half makes the truncation round to the nearest byte: 0.5 gives 127.5, then 128.
    // Clamping first keeps the result in range, so 1 gives 255.5 and ends as 255.
    const auto byte = [](float value) { return Truncate<uint8_t>(Clamp01(value) * fullByte + 0.5F); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

void CheckImageSize(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > Image::longestSide) {
        throw Error("an image cannot measure {} by {} pixels", width, height);
    }
}

Image Image::Decode(std::string_view bytes, std::string_view name) {
    // The library reads other formats too, less carefully.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) throw Error("{}: not a PNG or JPEG", name);
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // This reads just the file's header, so a picture that is too large is refused before memory
    // is spent on its pixels.
    if (stbi_info_from_memory(data, size, &width, &height, nullptr) && std::max(width, height) > longestSide) {
        throw Error("{}: {} by {} pixels are too many", name, width, height);
    }
    // Asks for four channels whatever the file holds, to match the layout of `bytes_`. The pointer
    // frees the pixels on each way out, also when an exception is thrown.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(data, size, &width, &height, nullptr, channels), stbi_image_free);
    if (!pixels) throw Error("{}: the image is damaged", name);
    Image image(width, height);
    std::copy_n(pixels.get(), image.bytes_.size(), image.bytes_.data());
    return image;
}

Image::Image(int width, int height, Color fill) : width_(width), height_(height) {
    CheckImageSize(width, height);
    bytes_.resize(RowSize() * height);
    // `resize` has already set the bytes to zero, which is how a clear image is stored.
    if (fill == Color::clear) return;
    const auto pixel = ToBytes(fill);
    for (size_t at = 0; at < bytes_.size(); at += channels) std::memcpy(Bytes() + at, pixel.data(), channels);
}

size_t Image::OffsetOf(int x, int y) const {
    // In an image 10 pixels wide, (3, 2) lies at 2 * 40 + 3 * 4 = 92.
    return CheckedIndex(y, height_) * RowSize() + CheckedIndex(x, width_) * channels;
}

Color Image::At(int x, int y) const {
    const uint8_t* pixel = Bytes() + OffsetOf(x, y);
    return Color::FromVec4(Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / fullByte);
}

void Image::Set(int x, int y, Color color) {
    std::ranges::copy(ToBytes(color), Bytes() + OffsetOf(x, y));
}

void Image::Paste(int x, int y, const Image& patch) {
    // A patch 4 wide fits an image 10 wide up to x = 6. For a patch larger than the image the
    // limit is negative, so no position passes. The check precedes the copying, so a refused patch
    // changes nothing.
    if (x < 0 || y < 0 || x > width_ - patch.width_ || y > height_ - patch.height_) {
        throw Error("a patch at ({}, {}) does not fit the image", x, y);
    }
    for (int row = 0; row < patch.height_; ++row) {
        std::copy_n(patch.Bytes() + patch.OffsetOf(0, row), patch.RowSize(), Bytes() + OffsetOf(x, y + row));
    }
}

void Image::MakeOpaque() {
    // Alpha is the last of each pixel's four bytes, so this visits bytes 3, 7, 11 and so on.
    for (size_t alpha = channels - 1; alpha < bytes_.size(); alpha += channels) Bytes()[alpha] = UINT8_MAX;
}

bool Image::IsOpaque() const {
    for (size_t alpha = channels - 1; alpha < bytes_.size(); alpha += channels) {
        if (Bytes()[alpha] != UINT8_MAX) return false;
    }
    return true;
}

Image Image::UpsideDown() const {
    Image flipped(width_, height_);
    for (int row = 0; row < height_; ++row) {
        // Of three rows, row 0 goes to 2, row 1 stays and row 2 goes to 0.
        std::copy_n(Bytes() + OffsetOf(0, row), RowSize(), flipped.Bytes() + OffsetOf(0, height_ - 1 - row));
    }
    return flipped;
}

std::string Image::ToPng() const {
    std::string png;
    // The library hands over the encoded bytes through this callback, with `png` as its first
    // argument; appending works for one piece or several.
    const auto append = [](void* to, void* bytes, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
    };
    if (!stbi_write_png_to_func(append, &png, width_, height_, channels, Bytes(), width_ * channels)) {
        throw Error("the image cannot be encoded");
    }
    return png;
}

}  // namespace lantern
