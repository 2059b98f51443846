#pragma once

#include "base/checked.h"
#include "platform/engine/render/screen.h"

namespace lantern {

// The desktop counts a window's pixels from the top left.

inline Vec2 FromWindowPoint(glm::ivec2 point) {
    return {point.x, Screen::Height() - point.y};
}

inline glm::ivec2 ToWindowPoint(Vec2 point) {
    return {RoundToInt(point.x), Screen::Height() - RoundToInt(point.y)};
}

}  // namespace lantern
