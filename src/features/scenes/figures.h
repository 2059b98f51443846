#pragma once

// What the feature scenes share in showing a role.

#include <string>

#include "base/math.h"
#include "base/ref.h"
#include "core/layers.h"

namespace lantern {

class SceneObject;

inline constexpr Vec3 facingTheViewer{0, 180, 0};

/// The role template of a hero, or `fallback` when the tables lack it.
std::string HeroModelOr(int heroID, const std::string& fallback);
/// A copy of a loaded role template at the origin of `parent`, on `layer`, playing `idleClip` at the roles' speed.
Ref<SceneObject> IdleFigure(const std::string& modelName, SceneObject& parent, Layer layer,
                            const std::string& idleClip);
/// Lights a figure as battles do.
void LightFigure(SceneObject& figure);

}  // namespace lantern
