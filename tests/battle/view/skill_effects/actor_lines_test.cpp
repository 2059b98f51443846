/*
 * Checks effects that draw lines between actors: links, beams, arcs and launch effects. Each test
 * casts an effect from hero to enemy, steps time and compares the points of the LineRenderer on a
 * child or on the root. The child "b" hangs 2 below the effect, so a line from it starts at (3,
 * -2, 0).
 */
#include "duel.h"

namespace lantern {
namespace {

using testing::ElementsAre;

struct ActorLines : Duel {
    const std::string lines = R"("faa": "/", "line1": "a", "line2": "b")";
    const std::string beams = lines + R"(, "startObj1": "a", "startObj2": "b")";

    static std::vector<Vec3> Points(Ref<SceneObject> effect, const char* path) {
        return effect->Require(path)->Require<LineRenderer>()->points;
    }
};

TEST_F(ActorLines, JoinTwoLivingActorsOfTheAttackersSide) {
    // The fallen actor stands at x = -2, so a point there would show that the dead are picked too.
    AddActor(1, -2)->isDie = true;
    const auto friendly = AddActor(2, -1);
    const auto effect = Cast("LineEach", lines);
    int joined = 0;
    for (int frame = 0; frame < 40; ++frame) {
        StepFrames();
        const auto points = Points(effect, "b");
        EXPECT_THAT(points, testing::Each(testing::AnyOf(Vec3(-3, 0, 0), Vec3(-1, 0, 0))));
        joined += points.at(0) != points.at(1);
    }
    EXPECT_GT(joined, 32);  // single draws would join half

    // Now one living actor is left on the side, and the effect has to get through further frames
    // without a pair to join.
    friendly->Object().DestroyNow();
    StepFrames(5);
}

TEST_F(ActorLines, BeamsCountTheLivingButMayEndOnTheFallen) {
    // With nobody alive on the attackers' side a beam is still shown, and it ends on the fallen
    // hero.
    hero->isDie = true;
    const auto onTheFallen = Cast("LineTarget", beams);
    StepFrames();
    EXPECT_TRUE(onTheFallen->Require("a")->IsActive());
    EXPECT_THAT(Points(onTheFallen, "b"), ElementsAre(Vec3(3, -2, 0), Vec3(-3, 0, 0)));

    AddActor(1, -1);
    const auto effect = Cast("LineTarget", beams + R"(, "delay": 0.25, "duration": 0.5)");
    std::string shown;
    for (int frame = 0; frame < 8; ++frame) {
        StepFrames(1, eighth);
        shown += effect->Require("a")->IsActive() ? 'x' : '-';
    }
    // The delay hides the frames at 0.125 and 0.25 s; the line shows at 0.375, 0.5 and 0.625 and
    // is gone from 0.75 = 0.25 + 0.5.
    EXPECT_EQ(shown, "--xxx---");
    // One living actor: the first of the side, who has fallen.
    EXPECT_THAT(Points(effect, "b"), ElementsAre(Vec3(3, -2, 0), Vec3(-3, 0, 0)));
}

TEST_F(ActorLines, AnArcEndsOnTheAttackersBoneAtItsOwnDepths) {
    // The fields close the behaviour's own object and open a LineRenderer after it, which puts the
    // line on the effect's root.
    const auto effect = Cast("lineRenderPosUpData",
                             R"("posObjStart": "b", "noisePower": 0, "lineTime": 0.25}, {"class": "LineRenderer")");
    StepFrames(1, eighth);
    EXPECT_THAT(Points(effect, ""), ElementsAre(Vec3(3, -2, -1200), Vec3(0, -0.5, -1100), Vec3(-3, 1, -1000)));
    EXPECT_TRUE(effect->Require<LineRenderer>()->IsEnabled());
    StepFrames(1, eighth);
    EXPECT_FALSE(effect->Require<LineRenderer>()->IsEnabled());
}

TEST_F(ActorLines, ALaunchEffectFollowsTheBoneAndOutlivesItsBeam) {
    const auto effect = Cast("p2pBullet", R"("line": "a", "endObj": "a", "launchFX": "b", "launchFXTime": 3)");
    const auto launch = effect->Require("b");
    StepFixed(2);
    hero->Object().SetPosition({-4, 0, 0});
    StepFixed();
    EXPECT_THAT(Points(effect, "a"), ElementsAre(Vec3(3, 0, 0), Vec3(-4, 1, 0)));
    effect->DestroyNow();
    // The beam has already reached the hand's new place at x = -4, while the launch effect still
    // stands where the hand was before the move. It must survive the effect and go later by its
    // own time.
    EXPECT_THAT(launch->Position(), IsNear(Vec3(-3, 1, 0)));
    StepFixed(6);
    EXPECT_FALSE(launch);
}

}  // namespace
}  // namespace lantern
