/*
 * Registers the component that carries a scene's ambient colour, fog and sky.
 */
#include "assets/set_env_sitting.h"

#include "platform/engine/render/material.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(SetEnvSitting);

}  // namespace lantern
