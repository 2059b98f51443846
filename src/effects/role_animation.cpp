/*
 * Carries the colour fields of a RoleAnimation to the material of its renderer. OnCreate fills the
 * fields from the material, and OnFrame writes them back while bChange is set.
 */
#include "effects/role_animation.h"

#include "platform/engine/render/material.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

// Reading and writing both walk this table, so a new row serves both. Reset names its fields
// itself and needs its own line.
constexpr std::pair<const char*, Color RoleAnimation::*> colorProperties[] = {
    {"_MultColor", &RoleAnimation::MultColor},
    {"_FresColor", &RoleAnimation::FresColor},
    {"_AddColor", &RoleAnimation::AddColor},
    {"_ClipColor", &RoleAnimation::ClipColor},
};

}  // namespace

REGISTER_COMPONENT(RoleMeta);
REGISTER_COMPONENT(RoleObjc);
REGISTER_COMPONENT(RoleAnimation);

void RoleAnimation::OnCreate() {
    mesh_ = Object().Get<Renderer>();
    if (!mesh_) return;
    // The clone keeps later colour changes out of Mater itself.
    if (Mater) mesh_->SetOwnMaterial(Mater->Clone());
    CopyMater_ = mesh_->OwnMaterial();
    for (const auto& [property, color] : colorProperties) {
        if (CopyMater_ && CopyMater_->Has(property)) this->*color = CopyMater_->GetColor(property);
    }
}

void RoleAnimation::OnFrame() {
    if (!bChange || !CopyMater_) return;
    PushColors();
    mesh_->SetOwnMaterial(CopyMater_);
    mesh_->SetEnabled(meshShow);
}

void RoleAnimation::Reset() {
    MultColor = Color::white;
    AddColor = FresColor = Color::black;
    ClipColor = usualClipColor;
    bChange = false;
    if (mesh_) mesh_->SetEnabled(true);
    // Reset has just cleared bChange, so OnFrame would not pass these colours on.
    if (CopyMater_) PushColors();
}

void RoleAnimation::SetCastsShadow(bool casts) const {
    if (mesh_) mesh_->castsShadow = casts;
}

void RoleAnimation::PushColors() const {
    for (const auto& [property, color] : colorProperties) CopyMater_->SetColor(property, this->*color);
}

}  // namespace lantern
