/*
 * Opens the real display through SDL, once with a window that changes its size and once with a
 * driver that has no graphics, and checks what is saved, reported or still drawn afterwards.
 */
#include <SDL.h>

#include "stage.h"
#include "support/base/temp_folder.h"
#include "support/device/environment.h"

namespace lantern {
namespace {

using Displays = Stage;

TEST_F(Displays, ThePictureFollowsTheWindowAndIsSavedAsPng) {
    Display::Instance().Open({.width = 400, .height = 300});
    camera->background = {0, 0, 1, 0};
    Add("quad", Paint(red), {0, 3, 0});
    StepFrames();
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 640, 200);
    // The new window size is taken over while frames run, so this must come before the screenshot.
    StepFrames();

    const TempFolder folder;
    Display::Instance().SaveScreenshot(folder / "shot.png");
    const Image saved = Image::Decode(folder.Read("shot.png"), "shot.png");
    EXPECT_EQ(Screen::Size(), Vec2(640, 200));
    EXPECT_THAT(saved.At(320, 10), IsColor(red));
    EXPECT_THAT(saved.At(639, 199), IsColor(blue));
}

TEST_F(Displays, WithoutGraphicsOpeningFailsClearlyAndTheWorldGoesOn) {
    // Must stand before Open and lasts to the end of the test. SDL's dummy driver gives no OpenGL
    // context.
    const ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
    EXPECT_ERROR(Display::Instance().Open({}), "OpenGL ES 3");
    EXPECT_FALSE(Display::Instance().IsOpen());
    StepFrames();
    EXPECT_THAT(Seen(DrawFrame()), IsColor(Color::black));
}

}  // namespace
}  // namespace lantern
