/*
 * Finds a model's bones by field name and swaps its shaders to match the outline setting, which is
 * compared at every fixed step.
 */
#include "battle/view/behaviours/role_bone_pos.h"

#include "base/text.h"
#include "features/common/settings_stores.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(RoleBonePos);

Ref<SceneObject> RoleBonePos::getBonePos(const std::string& name) const {
    Ref<SceneObject> bone;
    ForEachField<RoleBones>([&]<class Field>(Field) {
        if (name == Field::name) bone = Field::Get(*this);
    });
    return bone ? bone : self;
}

void RoleBonePos::FollowSetting() {
    // Shaders are touched only when the setting changes, so a call to `ChangeNoOutline` or
    // `ResetOutline` lasts until then.
    if (isOutline == CommonFunManager::HasOutline()) return;
    isOutline = !isOutline;
    SetOutline(isOutline);
}

void RoleBonePos::SetOutline(bool outlined) const {
    constexpr const char* plainSuffix = "_LIT";
    for (const auto& renderer : Object().GetAllInChildren<SkinnedMeshRenderer>(Search::WithInactive)) {
        const auto material = renderer->OwnMaterial();
        const std::string shader = material ? material->GetShader()->name : "";
        if (!shader.starts_with("Pramix/CelImaged") || shader.starts_with("Pramix/CelImagedSimple")) continue;
        // The suffix is removed before it is added, so it cannot double: "Pramix/CelImaged" and
        // "Pramix/CelImaged_LIT" both end as the latter without an outline.
        material->SetShader(Shader::Named(ReplaceAll(shader, plainSuffix, "") + (outlined ? "" : plainSuffix)));
    }
}

}  // namespace lantern
