#pragma once

#include "platform/engine/render/environment.h"

namespace lantern {

/// The ambient colour, fog and sky of a scene. They take hold when the scene appears, and again on request.
struct SetEnvSitting : SceneEnvironment {
    void SetEnvValue() { Current() = *this; }
};
BOOST_DESCRIBE_STRUCT(SetEnvSitting, (SceneEnvironment), (SetEnvValue))

}  // namespace lantern
