#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/scene/component.h"

namespace lantern {

struct Camera;

/// A rectangle outside which nothing shows.
struct ClipRegion {
    /// Takes the rectangle to x and y from -1 to 1.
    Mat4 worldToRegion{1};
    /// How far in from the edges the picture fades, as a share of the half width and half height.
    Vec2 softness{0};
    /// Stretched over the rectangle, its alpha scales the picture's. Of several masks only the first counts.
    std::shared_ptr<Texture> mask;
};

/// One part of a mesh with one material: a draw call for each pass of the shader.
struct DrawItem {
    static constexpr size_t mostClips = 4;

    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    Mat4 localToWorld{1};
    size_t part = 0;
    /// In place of the material's.
    std::optional<int> queue;
    /// Within a sorting order and queue, lower ranks are drawn first, whatever their distance.
    int rank = 0;
    /// Those beyond `mostClips` are ignored, so put the innermost first.
    std::vector<ClipRegion> clips;
    /// For a skinned mesh, in place of `localToWorld`: from the mesh's space to the world, as each bone has it.
    std::vector<Mat4> bones;
};

/// Whatever cameras draw, on its object's layer. Opaque items go first; then the order is sorting order, queue, rank
/// and distance. Items of one drawable that tie keep the order in which it gave them.
class Drawable : public Component {
public:
    static std::vector<Drawable*> AllRunning();

    int sortingOrder = 0;
    /// Otherwise it is left out by the cameras that draw shadows, which are those with a replacement shader.
    bool castsShadow = true;

    /// An override must call this one.
    void OnEnable() override;
    /// Appends what `camera` is to draw. Items that are empty or out of view are dropped afterwards. One camera has
    /// drawn before the next asks, so a mesh may be set anew for each.
    virtual void Submit(const Camera& camera, std::vector<DrawItem>& items) = 0;
};
BOOST_DESCRIBE_STRUCT(Drawable, (Component), (sortingOrder, castsShadow))

}  // namespace lantern
