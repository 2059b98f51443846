#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace lantern {

/// Pixels of four bytes (red, green, blue, alpha). Rows run from the top, as in a picture file.
class Image {
public:
    static constexpr int longestSide = 8192;
    static constexpr int channels = 4;

    /// A PNG or JPEG file. `name` stands for it in errors.
    static Image Decode(std::string_view bytes, std::string_view name);

    Image(int width, int height, Color fill = Color::clear);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // These throw outside the image.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    /// Copies `patch` in, with its top left corner at (x, y).
    void Paste(int x, int y, const Image& patch);
    void MakeOpaque();
    bool IsOpaque() const;

    Image UpsideDown() const;
    std::string ToPng() const;
    const uint8_t* Bytes() const { return bytes_.data(); }
    uint8_t* Bytes() { return bytes_.data(); }

private:
    size_t OffsetOf(int x, int y) const;
    size_t RowSize() const { return static_cast<size_t>(width_) * channels; }

    int width_;
    int height_;
    std::vector<uint8_t> bytes_;
};

/// Throws unless both sides lie between 1 and `Image::longestSide`.
void CheckImageSize(int width, int height);

}  // namespace lantern
