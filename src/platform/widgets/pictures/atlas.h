#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/math.h"

namespace lantern {

class Archive;
class Texture;

struct AtlasSprite {
    std::string name;
    /// In pixels from the top left of the picture.
    Rect rect;
    /// The strips that slicing does not stretch: left, top, right, bottom.
    Vec4 border{};
};
BOOST_DESCRIBE_STRUCT(AtlasSprite, (), (name, rect, border))

/// Named sprites on one picture. docs/widgets.md describes the file.
class Atlas {
public:
    static std::shared_ptr<Atlas> Load(Archive& archive, const std::string& entry);

    /// Throws for a sprite that leaves the picture, or whose borders overlap.
    Atlas(std::string name, std::shared_ptr<Texture> picture, std::vector<AtlasSprite> sprites);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<Texture>& Picture() const { return picture_; }
    const std::vector<AtlasSprite>& Sprites() const { return sprites_; }
    /// The first of that name, or null.
    const AtlasSprite* Find(const std::string& sprite) const;

    static constexpr Property name{&Atlas::Name};

private:
    std::string name_;
    std::shared_ptr<Texture> picture_;
    std::vector<AtlasSprite> sprites_;
    std::unordered_map<std::string, size_t> places_;
};
BOOST_DESCRIBE_STRUCT(Atlas, (), (name))

}  // namespace lantern
