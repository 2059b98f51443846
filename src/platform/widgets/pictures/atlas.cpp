/*
 * Reads a picture and its named sprites from an archive entry and answers lookups by name. Load
 * parses the JSON into an AtlasFile and moves its parts into the constructor, which checks each
 * sprite against the picture and then indexes it. The index holds positions in the sprite list, so
 * that list must keep its order afterwards.
 */
#include "platform/widgets/pictures/atlas.h"

#include <filesystem>

#include "base/json_reader.h"
#include "platform/engine/archive/archive.h"
#include "platform/engine/render/texture.h"
#include "platform/widgets/area.h"

namespace lantern {
namespace {

struct AtlasFile {
    std::string name;
    std::shared_ptr<Texture> texture;
    std::vector<AtlasSprite> sprites;
};
BOOST_DESCRIBE_STRUCT(AtlasFile, (), (name, texture, sprites))

void Check(const AtlasSprite& sprite, const Texture& picture) {
    const Area whole{Vec2(0), Vec2(picture.Width(), picture.Height())};
    const Vec2 corner(sprite.rect.x, sprite.rect.y);
    const Vec2 size(sprite.rect.width, sprite.rect.height);
    if (!whole.Contains(corner) || !whole.Contains(corner + size)) {
        throw Error("the sprite {} leaves the picture", sprite.name);
    }
    const Vec4& border = sprite.border;
    // A negative width or height is refused here too, since even borders of 0 exceed it. In a
    // sprite 10 wide, side borders of 4 and 6 pass, while 5 and 6 throw.
    if (glm::any(glm::lessThan(border, Vec4(0))) || border.x + border.z > size.x || border.y + border.w > size.y) {
        throw Error("the borders of the sprite {} do not fit it", sprite.name);
    }
}

}  // namespace

std::shared_ptr<Atlas> Atlas::Load(Archive& archive, const std::string& entry) {
    const Json json = archive.ParseJson(entry);
    AtlasFile file{.name = std::filesystem::path(entry).stem()};
    ReadJson(json, file, AssetReader{archive});
    // Only the constructor's refusals are caught and reported through the JSON; errors from
    // ReadJson pass by.
    try {
        return std::make_shared<Atlas>(std::move(file.name), std::move(file.texture), std::move(file.sprites));
    } catch (const Error& refusal) {
        json.Fail(refusal.what());
    }
}

Atlas::Atlas(std::string name, std::shared_ptr<Texture> picture, std::vector<AtlasSprite> sprites)
    : name_(std::move(name)), picture_(std::move(picture)), sprites_(std::move(sprites)) {
    if (!picture_) throw Error("the atlas {} has no texture", name_);
    for (size_t i = 0; i < sprites_.size(); ++i) {
        Check(sprites_[i], *picture_);
        // Emplacing leaves an existing key alone, so a later sprite of the same name stays in the
        // list but is not found.
        places_.emplace(sprites_[i].name, i);
    }
}

const AtlasSprite* Atlas::Find(const std::string& sprite) const {
    const auto found = places_.find(sprite);
    return found == places_.end() ? nullptr : &sprites_[found->second];
}

}  // namespace lantern
