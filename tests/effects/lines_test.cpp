/*
 * Checks the effects drawn as lines and trails: bolts between anchors, cat scratches, strewn
 * trails and a sliding feeler. EffectStage::With supplies anchors "a" and "b" at x = 1 and x = 2,
 * and the tests step the world and read points, widths and material values. Random ranges are
 * either closed to one value or checked as a centre with a tolerance.
 */
#include "effect_stage.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using Lines = EffectStage;

// With a life of 0.25, a frame of 0.125 takes half of the alpha: 0.5, then 0. After one more dark
// frame the bolt strikes again at 1.
TEST_F(Lines, ABoltStrikesBetweenItsAnchorsAndFades) {
    const auto bolt = With("LineRenderLightingUpdate", R"("line": "/", "startPosOBJ": "a", "endPosOBJ": "b",
                           "noiseMid": 0, "widthFrom": 1, "widthTo": 1, "lineLife": 0.25)",
                           line);
    std::vector<float> alphas;
    for (int frame = 0; frame < 5; ++frame) {
        StepFrames(1, 0.125F);
        alphas.push_back(Drawn(bolt).GetColor("_TintColor").a);
    }
    EXPECT_THAT(alphas, ElementsAre(0.5, 0, 0, 1, 0.5));
    // With noiseMid at 0 the middle point lies exactly halfway between the anchors, at x = 1.5.
    EXPECT_THAT(bolt->Require<LineRenderer>()->points, ElementsAre(Vec3(1, 0, 0), Vec3(1.5, 0, 0), Vec3(2, 0, 0)));
    // The shared tint is still a full red, so the fading took place on the bolt's own copy.
    EXPECT_EQ(Shared(bolt).GetColor("_TintColor"), red);
    EXPECT_GT(Seen(DrawFrame(), {1.5, 0, 0}).r, 0.2F);
}

TEST_F(Lines, AFourPointBoltJumpsAboutItsAnchorsWithoutDrifting) {
    const auto bolt = With("lineRenderLighting", R"("startOBJ": "/", "OBJ2": "a", "OBJ3": "b", "EndOBJ": "/",
                                                    "NoiseZise": 0.25, "freq": 2)",
                           line);
    const auto ribbon = bolt->Require<LineRenderer>();
    // A freq of 2 gives a new shape every second step. Jumps added to the last position instead of
    // the anchor would wander beyond 0.25 over thirty strikes.
    for (int strike = 0; strike < 30; ++strike) {
        StepFixed();
        const auto before = ribbon->points;
        StepFixed();
        EXPECT_NE(ribbon->points, before);
        EXPECT_NEAR(ribbon->points.at(1).x, 1, 0.25);
        EXPECT_NEAR(ribbon->points.at(2).x, 2, 0.25);
        EXPECT_NEAR(ribbon->widthMultiplier, 1, 0.2);
    }
}

// The end's x is 3 times a sign for the side, plus for left and minus for right, times the sign of
// the x scale. The right hand at scale -2 gives -1 * -1 * 3 = 3, and a scale of 0 gives 0. Hands
// reach up by the height and feet down; any other bone gets a scratch without length.
TEST_F(Lines, AScratchGoesOutwardsFromItsPaw) {
    const std::tuple<const char*, float, Vec3> cases[] = {{"Bip001 L Hand", 1, {3, 2, 0}},
                                                          {"Bip001 R Hand", -2, {3, 2, 0}},
                                                          {"Bip001 R Foot", 1, {-3, -2, 0}},
                                                          {"Bip001 L Foot", 0, {0, -2, 0}},
                                                          {"Bip001 Head", 1, {0, 0, 0}}};
    for (const auto& [bone, scale, end] : cases) {
        const auto scratch = With("catgrab_status", R"("fatherObj": "/", "height": 2, "ZOffSet": 3, "widthfrom": 4,
                                                       "widthto": 5)",
                                  line);
        // The bone's name is known only through the parent, so the parent must be set before the
        // first frame.
        scratch->SetParent(SceneObject::Create(bone));
        scratch->SetLocalScale({scale, 1, 1});
        StepFrames();
        EXPECT_THAT(scratch->Require<LineRenderer>()->points, ElementsAre(Vec3(0), end)) << bone;
        EXPECT_EQ(scratch->Require<LineRenderer>()->StartWidth(), 4);
    }
}

TEST_F(Lines, ScratchTrailsAreStrewnEachWithItsOwnLook) {
    const auto effect = Spawn(R"({"components": [{"class": "cat_grabs", "GrabObject": "grab", "Root": "root", "Num": 5,
                                                  "Xfrom": 1, "Xto": 2, "ColorName": "_TintColor", "Colors": ["#00FF00"]}],
        "children": [{"name": "root"}, {"name": "grab", "components": [{"class": "TrailRenderer", "materials": ["m.json"]}]}]})",
                              {{"m.json", R"({"shader": "Lantern/Alpha"})"}});
    StepFrames();
    ASSERT_EQ(effect->Require("root")->ChildCount(), 5);
    for (const auto& clone : effect->Require("root")->Children()) {
        // Centre and tolerance spell out the ranges: x from 1 to 2, time from 0.3 to 0.6, width
        // from 20 to 49.
        EXPECT_NEAR(clone->LocalPosition().x, 1.5, 0.5);
        EXPECT_NEAR(clone->Require<TrailRenderer>()->time, 0.45, 0.15);
        EXPECT_NEAR(clone->Require<TrailRenderer>()->widthMultiplier, 34.5, 14.5);
        EXPECT_EQ(Drawn(clone).GetColor("_TintColor"), green);
        // The shared material must keep its tint, or a clone's colour would spread to the others.
        EXPECT_NE(Shared(clone).GetColor("_TintColor"), green);
    }
}

TEST_F(Lines, AFeelerSlidesOutAndFadesInEveryCycle) {
    const auto feeler = With("ball_feeler", R"("mesh": "/", "changTimeFrom": 10, "changTimeTo": 10, "LengthFrom": 3,
                                               "LengthTo": 3, "WidthFrom": 2, "WidthTo": 2, "UhangeSpeed": 4)");
    // The step counts add up to steps 4, 5, 9 and 10. The offset climbs by 0.2 a step from -0.8
    // and reaches 0 on step 5, where the alpha starts to fall by 0.05 a step, to 0.75 on step 9.
    // Step 10 opens the next cycle at full alpha and -0.8.
    const std::tuple<int, float, float> cases[] = {{4, 1, -0.2}, {1, 0.95, 0}, {4, 0.75, 0}, {1, 1, -0.8}};
    for (const auto& [steps, alpha, offset] : cases) {
        StepFixed(steps);
        EXPECT_NEAR(Drawn(feeler).GetColor("_TintColor").a, alpha, 1e-4);
        EXPECT_NEAR(Drawn(feeler).GetOffset(mainTexture).x, offset, 1e-4);
    }
    EXPECT_EQ(feeler->LocalScale(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace lantern
