#pragma once

#include "base/ref.h"
#include "config/rows/guide.h"

namespace lantern {

class SceneObject;

/// Builds what a step lays over all windows: a working copy of the control to press, and a `GuidPre`. Answers its root;
/// nothing when the step needs a control that cannot be pressed, or is faulty, which is logged.
Ref<SceneObject> BuildGuideOverlay(const ConfigGuidInfo::Ptr& step);

}  // namespace lantern
