#pragma once

#include "platform/engine/scene/scene_object.h"

namespace lantern {

/// Turns by `speed` degrees in every frame, also at time scale 0.
struct freezeTimeRotate : Component {
    Vec3 speed{};

    void OnStart() override { Object().SetLocalPosition({}); }
    void OnFrame() override { Object().Rotate(speed); }
};
BOOST_DESCRIBE_STRUCT(freezeTimeRotate, (Component), (speed))

/// Follows `obj` in x and y.
struct SetObjPos : Component {
    Ref<SceneObject> obj;

    void OnFrame() override {
        if (obj) Object().SetPosition({Vec2(obj->Position()), Object().Position().z});
    }
};
BOOST_DESCRIBE_STRUCT(SetObjPos, (Component), (obj))

}  // namespace lantern
