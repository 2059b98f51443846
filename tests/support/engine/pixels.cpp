/*
 * Draws a frame of the world into a headless display and hands back its pixels, with a colour
 * matcher and a pixel count to check them by. The display and the picture counter are singletons
 * that successive calls share.
 */
#include "support/engine/pixels.h"

#include <cstdlib>

#include <fmt/format.h>

#include "support/engine/frames.h"

namespace lantern {
namespace {

struct Album : Singleton<Album> {
    int pictures = 0;
};

// Does nothing outside a running test, where there is no test name to save under. The counter goes
// up before use, so the first picture ends in ".1.png".
void KeepIfAsked() {
    const char* folder = std::getenv("LANTERN_SCREENSHOTS");
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!folder || !test) return;
    Display::Instance().SaveScreenshot(
        fmt::format("{}/{}.{}.{}.png", folder, test->test_suite_name(), test->name(), ++Album::Instance().pictures));
}

std::string ToText(Color color) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

// The bound is inclusive and alpha counts as well: at a tolerance of 0.02 an expected 1.0 accepts
// 0.99 but not 0.97.
MATCHER_P2(IsNear, expected, tolerance, "is near " + ToText(expected)) {
    if (result_listener->IsInterested()) *result_listener << "which is " << ToText(arg);
    return glm::all(glm::lessThanEqual(glm::abs(arg.ToVec4() - expected.ToVec4()), Vec4(tolerance)));
}

}  // namespace

Image DrawFrame() {
    Display& display = Display::Instance();
    // Opened before the step, so that the first picture already has a display to be drawn to.
    if (!display.IsOpen()) display.Open({.width = Screen::Width(), .height = Screen::Height(), .headless = true});
    StepFrames();
    KeepIfAsked();
    return display.Screenshot();
}

testing::Matcher<Color> IsColor(Color expected, float tolerance) {
    return IsNear(expected, tolerance);
}

int CountPixels(const Image& image, const testing::Matcher<Color>& matcher) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) count += matcher.Matches(image.At(x, y)) ? 1 : 0;
    }
    return count;
}

}  // namespace lantern
