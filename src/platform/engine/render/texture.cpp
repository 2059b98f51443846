/*
 * Makes textures from the images of an archive and guards access to their pixels. A texture built
 * from an image keeps it, while one built from a size alone has none, and both pixel methods check
 * for that.
 */
#include "platform/engine/render/texture.h"

#include "base/json_reader.h"
#include "platform/engine/archive/archive.h"
#include "platform/engine/render/render_texture.h"

namespace lantern {

std::shared_ptr<Texture> Texture::Load(Archive& archive, const std::string& entry) {
    if (entry.ends_with(".target")) return archive.Load<RenderTexture>(entry);
    auto texture = std::make_shared<Texture>(Image::Decode(archive.Read(entry), archive.Place(entry)));
    texture->name = std::filesystem::path(entry).stem();
    const std::string settings = entry + ".sampling";
    // `wood.png` takes its settings from `wood.png.sampling`; without that entry the field stays
    // unset.
    if (archive.Has(settings)) texture->sampling = JsonAs<Sampling>(archive.ParseJson(settings));
    return texture;
}

Texture::Texture(Image image) : width_(image.Width()), height_(image.Height()), pixels_(std::move(image)) {}

Texture::Texture(int width, int height) : width_(width), height_(height) {
    CheckImageSize(width, height);
}

const Image& Texture::Pixels() const {
    return Required(pixels_, "a render texture's image");
}

void Texture::Paste(int x, int y, const Image& patch) {
    Required(pixels_, "a render texture's image").Paste(x, y, patch);
    // Comes after the paste, so a paste that throws does not count as a change.
    revision_.Advance();
}

}  // namespace lantern
