#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/widgets/area.h"

namespace lantern {

class Material;
struct Shader;
class Texture;

struct Corner {
    Vec3 position{};
    Vec2 uv{};
    Vec4 color{1};
};

/// A convex shape. A triangle repeats its last corner.
using Quad = std::array<Corner, 4>;

inline Quad MakeQuad(const Area& place, const Area& uv, Vec4 bottom, Vec4 top) {
    const auto corner = [&](float x, float y) {
        return Corner{Vec3(place.At({x, y}), 0), uv.At({x, y}), glm::mix(bottom, top, y)};
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

/// What a widget is painted with. Widgets of equal paint can share a draw call.
struct Paint {
    /// With none and no material, the quads show their colours alone.
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;
    std::shared_ptr<const Shader> shader;

    bool operator==(const Paint&) const = default;
};

/// A widget's looks, in the space of its object.
struct Drawing {
    Paint paint;
    std::vector<Quad> quads;
};

}  // namespace lantern
