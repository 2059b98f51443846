#pragma once

#include <string>

#include "platform/engine/scene/scene_object.h"

namespace lantern {

/// Shows progress on a built-in screen, whose child "Progress" holds the filled texture "Bar" and the label "Text".
void ShowProgress(SceneObject& screen, float share, const std::string& text);

}  // namespace lantern
