#pragma once

#include <string_view>

#include "platform/engine/scene/scene_object.h"

namespace lantern {

/// The places of a role model that effects ask for by name.
struct RoleBones {
    Ref<SceneObject> self, head, chest, belly, shoulderL, shoulderR, elbowL, elbowR, handL, handR, kneeL, kneeR, footL,
        footR, weapon1, weapon2, weapon3, headUp;
};
BOOST_DESCRIBE_STRUCT(RoleBones, (),
                      (self, head, chest, belly, shoulderL, shoulderR, elbowL, elbowR, handL, handR, kneeL, kneeR,
                       footL, footR, weapon1, weapon2, weapon3, headUp))

/// The bone table of a role model. It also keeps the model's outline as the device setting has it.
struct RoleBonePos : Component, RoleBones {
    bool isOutline = true;

    void OnStart() override { FollowSetting(); }
    void OnFixedStep() override { FollowSetting(); }

    /// `self`, which may be unset too, stands in for an unknown or unset bone.
    Ref<SceneObject> getBonePos(const std::string& name) const;
    void ChangeNoOutline() { SetOutline(false); }
    void ResetOutline() { SetOutline(true); }

private:
    void FollowSetting();
    void SetOutline(bool outlined) const;
};
BOOST_DESCRIBE_STRUCT(RoleBonePos, (Component, RoleBones), (isOutline, getBonePos, ChangeNoOutline, ResetOutline))

}  // namespace lantern
