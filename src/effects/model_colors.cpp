// What a model's clips and their events change about its look.

#include "effects/color_animator.h"
#include "effects/register_effect.h"
#include "platform/engine/animation/animation_player.h"
#include "platform/engine/render/mesh_renderer.h"

namespace lantern {
namespace {

struct MeshAnimation : ColorAnimator {
    Color MainColor = Color::white;
    Color OutlineColor = Color::black;
    Color AddColor = Color::black;

    void Start() override {
        Animate(Object().Get<MeshRenderer>(),
                {{mainColor, &MainColor}, {outlineColor, &OutlineColor}, {addedColor, &AddColor}});
    }
};
REGISTER_EFFECT(MeshAnimation, (ColorAnimator), (MainColor, OutlineColor, AddColor));

struct RoleAnimation_mesh : ColorAnimator {
    Color MainColor = Color::white;
    Color AddColor = Color::black;

    void Start() override {
        Animate(Object().Get<MeshRenderer>(), {{mainColor, &MainColor}, {addedColor, &AddColor}});
        if (!Copy() || Copy()->name.starts_with("character_color_add")) return;
        MainColor = Copy()->GetColor(mainColor);
        AddColor = Copy()->GetColor(addedColor);
    }
};
REGISTER_EFFECT(RoleAnimation_mesh, (ColorAnimator), (MainColor, AddColor));

/// Shows and hides its objects by turns, at each event that a clip has armed with `setVisible`.
struct RolePosTrigger : Component {
    std::vector<Ref<SceneObject>> objs;
    bool trigger = true;
    bool setVisible = false;

    void SetTrigger() {
        if (!std::exchange(setVisible, false)) return;
        for (const auto& object : objs) object->SetActive(trigger);
        trigger = !trigger;
    }
};
REGISTER_EFFECT(RolePosTrigger, (Component), (objs, trigger, setVisible, SetTrigger));

/// Does nothing, but templates carry it.
struct MeshColor : Component {
    Ref<AnimationPlayer> meshAnimclip;

    Ref<AnimationPlayer> Player() const { return Object().Get<AnimationPlayer>(); }
    static constexpr Property MeshAnimclip{&MeshColor::Player};
};
REGISTER_EFFECT(MeshColor, (Component), (meshAnimclip, MeshAnimclip));

/// Swaps the shader for all who share the material.
struct ChangeShader : Component {
    std::string TargetShaderName;
    std::string OrigenalShaderName;

    void ChangeS() { Use(TargetShaderName); }
    void RevertS() { Use(OrigenalShaderName); }
    void Use(std::string_view name) const { SharedAsset(Object().Require<Renderer>())->SetShader(Shader::Named(name)); }
};
REGISTER_EFFECT(ChangeShader, (Component), (TargetShaderName, OrigenalShaderName, ChangeS, RevertS));

}  // namespace
}  // namespace lantern
