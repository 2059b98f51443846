#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/render/mesh.h"

namespace lantern {

/// "quad", "plane", "cube" or "sphere": one unit wide, around the origin.
std::optional<Geometry> ShapeNamed(std::string_view name);

}  // namespace lantern
