#pragma once

#include <gmock/gmock.h>

#include "platform/engine/render/display.h"

namespace lantern {

/// Steps the world once and answers what was drawn. The first call opens a headless display of the screen's size.
/// With LANTERN_SCREENSHOTS set to a folder, each picture is also saved there under the test's name.
Image DrawFrame();

/// Each channel within `tolerance`.
testing::Matcher<Color> IsColor(Color expected, float tolerance = 0.02F);
int CountPixels(const Image& image, const testing::Matcher<Color>& matcher);

}  // namespace lantern
