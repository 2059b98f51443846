/*
 * Draws lines and trails on the 80-pixel stage and reads colours at world points to check their
 * width, colour and extent. The line is given fixed points, while the trail gathers its own as its
 * object moves from frame to frame.
 */
#include "platform/engine/render/ribbon.h"

#include "stage.h"

namespace lantern {
namespace {

using Ribbons = Stage;

TEST_F(Ribbons, ALineRunsThroughItsPointsWithItsWidthsAndColours) {
    const auto line = Spawn(R"({"localPosition": [0, 2, 0], "components": [{"class": "LineRenderer",
        "materials": ["glow.json"], "startWidth": 1, "endWidth": 0, "widthMultiplier": 2,
        "startColor": "#FF0000", "endColor": "#0000FF"}]})",
                            {{"glow.json", R"({"shader": "Lantern/Unlit"})"}})
                          ->Get<LineRenderer>();
    line->SetPointCount(4);
    for (int i = 0; i < 4; ++i) line->SetPoint(i, {std::array{-4, 0, 0, 4}[i], 0, 0});
    EXPECT_ERROR(line->SetPoint(4, {}), "4");

    // The full width falls from 2 at x = -4 to 0 at x = 4. At x = 0 it is 1, so 0.45 from the
    // middle is covered and 0.6 is not, and the colour is halfway between red and blue. The
    // doubled point there must not break the strip.
    const Image picture = DrawFrame();
    EXPECT_THAT(Seen(picture, {-3.9, 0.9, 0}), IsColor(red, 0.05));
    EXPECT_THAT(Seen(picture, {0, 0.45, 0}), IsColor({0.5, 0, 0.5}));
    EXPECT_THAT(Seen(picture, {0, 0.6, 0}), IsColor(Color::black));
    // The same points now count from the object, which stands at y = 2.
    line->worldSpace = false;
    EXPECT_THAT(Seen(DrawFrame(), {0, 2, 0}), IsColor({0.5, 0, 0.5}));
}

TEST_F(Ribbons, ATrailFollowsItsObjectForItsTimeAndForgetsWhenHidden) {
    const auto comet = SceneObject::Create("comet");
    const auto trail = comet->Add<TrailRenderer>();
    trail->SetSharedMaterial(Paint(green, ShaderName::additive));
    trail->time = 0.5;
    const auto fly = [&] {
        // The extra frame brings the comet to exactly x = 3. At 6 units a second, a trail of 0.5
        // seconds then reaches back 3 units, to x = 0.
        for (int frame = 0; frame <= Time::framesPerSecond; ++frame) {
            comet->SetPosition({-3 + 6 * frame * Time::frameTime, 0, 0});
            StepFrames();
        }
    };
    fly();
    const Image picture = DrawFrame();
    EXPECT_THAT(Seen(picture, {2.9, 0.4, 0}), IsColor(green));
    EXPECT_THAT(Seen(picture, {0.4, 0, 0}), IsColor(green));
    EXPECT_THAT(Seen(picture, {0, 0, 0}), IsColor(Color::black));
    StepSeconds(0.5);
    EXPECT_EQ(CountPixels(DrawFrame(), IsColor(green)), 0);

    fly();
    comet->SetActive(false);
    // A trail that kept its old points would now draw a streak up to the new place.
    comet->SetPosition({0, 3, 0});
    comet->SetActive(true);
    EXPECT_EQ(CountPixels(DrawFrame(), IsColor(green)), 0);
}

}  // namespace
}  // namespace lantern
