#pragma once

#include "platform/engine/scene/scene_instance.h"

namespace lantern {

/// The events of the farm's clips.
struct ManorAniEvent : Component {
    void SetGuideOver();
    void OpenManorFarm();
    void OpenManorWindmill();
};
BOOST_DESCRIBE_STRUCT(ManorAniEvent, (Component), (SetGuideOver, OpenManorFarm, OpenManorWindmill))

/// Beside the spinner of the windmill.
struct ManorFindWindCar : SceneInstance<ManorFindWindCar> {
    /// In degrees a second.
    void SetWindCar(int num);
};
BOOST_DESCRIBE_STRUCT(ManorFindWindCar, (Component), (SetWindCar))

}  // namespace lantern
