#pragma once

#include "base/math.h"

/// The picture that the player sees, in pixels. Screen points run from its bottom left corner; y goes up.
namespace lantern::Screen {

inline constexpr int defaultWidth = 1136;
inline constexpr int defaultHeight = 640;

int Width();
int Height();
inline Vec2 Size() {
    return {Width(), Height()};
}
/// With a window open, the size follows the window instead.
void SetSize(int width, int height);

}  // namespace lantern::Screen
