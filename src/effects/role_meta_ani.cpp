/*
 * Mixes the colours of a skinned mesh's material with colours that clips drive. The start keeps
 * the material's own colours, and each frame computes from those kept values, so the mixes never
 * build on one another. Separately, the players gathered from marked meshes all start one given
 * clip together.
 */
#include "effects/role_meta_ani.h"

#include "effects/material_access.h"
#include "effects/role_animation.h"
#include "platform/engine/animation/play_as_default.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

constexpr std::pair<std::string_view, Color roleMetaAni::*> ownColors[] = {
    {mainColor, &roleMetaAni::ColorO},
    {outlineColor, &roleMetaAni::OutlineColorO},
    {addedColor, &roleMetaAni::AddColorO},
};

}  // namespace

REGISTER_COMPONENT(roleMetaAni);

void roleMetaAni::OnStart() {
    mesh = Object().Get<SkinnedMeshRenderer>();
    if (mesh) Mater = mesh->OwnMaterial();
    if (!Mater) return;
    for (const auto& [property, color] : ownColors) {
        // A property that the material lacks leaves its colour clear.
        if (Mater->Has(property)) this->*color = Mater->GetColor(property);
    }
}

void roleMetaAni::OnFrame() {
    if (!bChange || !Mater) return;
    // At an `alphaBlend` of 0.25 this is three quarters `ColorO` and one quarter `ColorM`.
    Mater->SetVector(mainColor, glm::mix(ColorO.ToVec4(), ColorM.ToVec4(), alphaBlend));
    Mater->SetVector(outlineColor, OutlineColorO.ToVec4() * OutlineColorM.ToVec4());
    Mater->SetVector(addedColor, AddColorO.ToVec4() + AddColorM.ToVec4());
}

void roleMetaAni::Reset() {
    ColorM = OutlineColorM = Color::white;
    AddColorM = Color::black;
    alphaBlend = 0;
    bChange = false;
    if (!Mater) return;
    // With `bChange` off, `OnFrame` writes nothing more, so the last mix would stay on the
    // material if the kept colours were not written back here.
    for (const auto& [property, color] : ownColors) Mater->SetColor(property, this->*color);
}

void MeshColorPlayers::Add(SceneObject& model) {
    for (const auto& marker : model.GetAllInChildren<RoleMeta>(Search::WithInactive)) {
        marker->Object().GetOrAdd<roleMetaAni>();
        players_.push_back(marker->Object().GetOrAdd<AnimationPlayer>());
        players_.back()->playAutomatically = false;
    }
}

void MeshColorPlayers::Play(const AnimationPlayer& source) const {
    for (const auto& player : players_) PlayAsDefault(*player, source.Object().name, source.Clip(source.defaultClip));
}

}  // namespace lantern
