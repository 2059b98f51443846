#pragma once

#include <memory>

#include "platform/engine/render/renderer.h"

namespace lantern {

/// Marks the meshes of a role model whose colours effects may animate.
struct RoleMeta : Component {};
BOOST_DESCRIBE_STRUCT(RoleMeta, (Component), ())

/// Marks the objects of a display model whose clips may be slowed down.
struct RoleObjc : Component {};
BOOST_DESCRIBE_STRUCT(RoleObjc, (Component), ())

/// The colours of a mesh with `RoleMeta`, for clips to drive. They reach its own material while `bChange` is set.
class RoleAnimation : public Component {
public:
    static constexpr Color usualClipColor{1, 235 / 255.0F, 4 / 255.0F, 1};

    Color MultColor = Color::white;
    Color FresColor = Color::black;
    Color AddColor = Color::black;
    Color ClipColor = usualClipColor;
    bool bChange = false;
    /// What its material is copied from; by default the renderer's.
    std::shared_ptr<Material> Mater;
    bool meshShow = true;

    void OnCreate() override;
    void OnFrame() override;
    /// Neutral colours on a shown mesh.
    void Reset();

    // For the events of clips.
    void ChangeColor() { bChange = true; }
    void CastShadowOff() { SetCastsShadow(false); }
    void CastShadowOn() { SetCastsShadow(true); }

    bool IsChanging() const { return bChange; }
    void SetChanging(bool changing) { bChange = changing; }
    static constexpr Property Change{&RoleAnimation::IsChanging, &RoleAnimation::SetChanging};

private:
    void PushColors() const;
    void SetCastsShadow(bool casts) const;

    Ref<Renderer> mesh_;
    std::shared_ptr<Material> CopyMater_;
};
BOOST_DESCRIBE_STRUCT(RoleAnimation, (Component),
                      (MultColor, FresColor, AddColor, ClipColor, bChange, Mater, meshShow, Change, Reset, ChangeColor,
                       CastShadowOff, CastShadowOn))

}  // namespace lantern
