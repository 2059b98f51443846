#pragma once

#include <memory>
#include <vector>

#include "base/ray.h"
#include "platform/engine/render/lens.h"
#include "platform/engine/render/render_texture.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/scene/component.h"

namespace lantern {

/// What a camera wipes before it draws. `Sky` is `Color` with the environment's sky, if there is one, behind all.
enum class ClearMode { Sky, Color, Depth, Nothing };
BOOST_DESCRIBE_ENUM(ClearMode, Sky, Color, Depth, Nothing)

/// Draws the layers of its mask to the screen or to its target.
///
/// A viewport point runs from (0, 0) at the bottom left of the view to (1, 1); a screen point is the same in pixels.
/// The z of both is the distance in front of the camera, in world units.
struct Camera : Component, Lens {
    static constexpr const char* mainTag = "MainCamera";

    /// The running cameras, in the order in which they draw.
    static std::vector<Ref<Camera>> All();
    /// The first running one whose object has the tag `mainTag`.
    static Ref<Camera> Main();
    /// The first running one that draws the layer to the screen.
    static Ref<Camera> ForLayer(int layer);

    /// Lower orders draw first. Cameras with a target go before all those without.
    float order = 0;
    /// One bit for each layer.
    int cullingMask = ~0;
    ClearMode clearMode = ClearMode::Sky;
    Color background = Color::black;
    std::shared_ptr<RenderTexture> target;
    /// Draws everything in place of the materials' own shaders.
    std::shared_ptr<const Shader> replacementShader;

    void OnEnable() override;

    bool Sees(int layer) const { return HasLayer(cullingMask, layer); }
    /// That of its target, or of the screen.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    Mat4 WorldToClip() const { return Lens::WorldToClip(Object(), Aspect()); }

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(PixelSize(), 1)); }
    /// From the near plane into the view.
    Ray ScreenPointToRay(Vec2 point) const;
};
BOOST_DESCRIBE_STRUCT(Camera, (Component, Lens), (order, cullingMask, clearMode, background, target, replacementShader))

}  // namespace lantern
