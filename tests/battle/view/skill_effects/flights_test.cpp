/*
 * Checks effects that move: flights to a target, bullets, an actor that walks over and back, aims,
 * and a cutscene started by the camera. The tests step frames of an eighth of a second, which add
 * up exactly, and compare places that follow from Duel's layout: the hero's hand at (-3, 1, 0) and
 * the enemy at (3, 0, 0). Most flights destroy their effect a frame after arriving, so a Ref that
 * turns false marks the end.
 */
#include "duel.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

using Flights = Duel;

/// Remembers where its object was when it went.
struct LastPlace : Component {
    // Static, because the component is gone with its object by the time the test reads the place.
    static inline Vec3 seen{};
    void OnDestroy() override { seen = Object().Position(); }
};
BOOST_DESCRIBE_STRUCT(LastPlace, (Component), ())
REGISTER_COMPONENT(LastPlace);

TEST_F(Flights, KeepTheirTimetables) {
    struct Case {
        const char* behaviour;
        std::string fields;
        /// Where it is after so many eighths of a second.
        std::map<int, Vec3> places;
        // The first frame in which the effect no longer exists; 0 means that it outlives all 24
        // frames.
        int lastFrame = 0;
        // Casts from the enemy onto the hero, which turns the offsets round as well.
        bool byEnemy = false;
    };
    const std::string fat = R"("fat": "/", )";
    // The first flight is halfway after 4 eighths of its second: between (-3, 1, 0) and (3, 0, 0)
    // that is (0, 0.5, 0). It arrives in frame 8 and is gone in 9. Cast by the enemy, an offset
    // has x and z negated: [1, 1, 2] counts as (-1, 1, -2), and half of that added to (0, 0.5, 0)
    // gives (-0.5, 1, -1). GoStandToTarget rises by standPos to (-3, 3, 0), waits, and is halfway
    // down to the enemy at (0, 1.5, 0) in frame 14.
    const Case cases[] = {
        {"GoToTarget", fat + R"("time": 1)", {{4, {0, 0.5, 0}}}, 9},
        {"GoToTarget", fat + R"("offsetStart": [1, 1, 2])", {{4, {-0.5, 1, -1}}}, 9, true},
        {"GoToTargetDelay", fat + R"("time": 0)", {{1, {3, 0, 0}}}},
        {"GoToTargetDelay",
         fat +
             R"("delay": 0.5, "offsetEnd": [1, 0, 1], "noiseFrom": [0, 2, 0], "noiseTo": [0, 2, 0], "FinishSelfDestroy": true)",
         {{3, {3, 3, 0}}, {12, {-4, 0, -1}}},
         13,
         true},
        {"GoStandToTarget",
         fat + R"("standPos": [0, 2, 0], "startDelay": 0.0625)",
         {{2, {-3, 2, 0}}, {12, {-3, 3, 0}}, {14, {0, 1.5, 0}}},
         17},
        {"GoStayToTarget",
         fat + R"("stayPos": [0, 2, 0], "flyDuration1": 0, "flyDuration2": 0)",
         {{1, {3, 2, 0}}, {8, {3, 2, 0}}, {9, {3, 0, 0}}},
         12},
        {"BackToHome",
         R"("homeObj": "a", "offset": [0, 1, 0], "startDelay": 0.5)",
         {{3, {3, 0, 0}}, {7, {0, 1, 0}}, {20, {-3, 2, 0}}}},
        {"follow", fat + R"("posOffset": [0, 1, 0])", {{1, {3, 0.5, 0}}, {9, {3, 2, 0}}}},
        {"ParentBonePos", R"("fat": "/")", {{1, {-3, 1, 0}}}},
        {"SkillShowPosSet", "", {{1, {0, 0, 0}}}},
    };
    for (const Case& flight : cases) {
        SCOPED_TRACE(std::string(flight.behaviour) + " " + flight.fields);
        const auto effect =
            flight.byEnemy ? Cast(flight.behaviour, flight.fields, enemy, hero) : Cast(flight.behaviour, flight.fields);
        for (int frame = 1; frame <= 24; ++frame) {
            StepFrames(1, eighth);
            // An assertion rather than an expectation, since the next check reads the position
            // through the effect and needs it to exist.
            ASSERT_EQ(bool(effect), flight.lastFrame == 0 || frame < flight.lastFrame) << frame;
            if (flight.places.contains(frame))
                EXPECT_THAT(effect->Position(), IsNear(flight.places.at(frame))) << frame;
        }
    }
}

TEST_F(Flights, AWayOfNoTimeIsCoveredInOneFrame) {
    // The fields add a LastPlace behind the behaviour. The flight takes no time, so arrival and
    // destruction fall into frame 12, and the target can't be read from the effect any more.
    const auto effect =
        Cast("GoStandToTarget", R"("fat": "/", "standPos": [0, 2, 0], "startDelay": 0.0625, "standDuration": 0.9375,
                                   "flyDuration2": 0}, {"class": "LastPlace")");
    StepFrames(11, eighth);
    EXPECT_THAT(effect->Position(), IsNear(Vec3(-3, 3, 0)));
    StepFrames(1, eighth);
    EXPECT_FALSE(effect);
    EXPECT_THAT(LastPlace::seen, IsNear(Vec3(3, 0, 0)));
}

TEST_F(Flights, ABulletStartsAtTheLastMuzzleAndEndsAFrameAfterItArrives) {
    Cast("gotoTarget_goskill", R"("obj": "a")");
    // This second cast is the last muzzle. Its "b" stands 2 below the hero at (-3, -2, 0), so
    // halfway to the enemy the bullet is at (0, -1, 0).
    Cast("gotoTarget_goskill", R"("obj": "b")", enemy, hero);
    const auto bullet = Cast("gotoTarget_goskillFly", R"("bullet": "a")")->Require("a");
    StepFrames(1, eighth);
    EXPECT_THAT(bullet->Position(), IsNear(Vec3(0, -1, 0)));
    StepFrames(1, eighth);
    EXPECT_THAT(bullet->Position(), IsNear(Vec3(3, 0, 0)));
    StepFrames(1, eighth);
    EXPECT_FALSE(bullet);
}

TEST_F(Flights, ABulletsLookTurnsIntoItsImpact) {
    const auto effect = Cast("GoToTargetDelay", R"("fat": "/", "delay": 0.25, "time": 0.25}, {"class": "RanBulletHappy",
                                                   "gotod": "/", "OpenBulletObj": ["a"], "OpenBruiseObj": ["b"])");
    std::string shown;
    for (int frame = 0; frame < 14; ++frame) {
        StepFrames(1, eighth);
        // Find instead of Require, because "b" may be gone once the impact is over.
        const auto impact = effect->Find("b");
        shown += effect->Require("a")->IsActive() ? 'a' : impact && impact->IsActive() ? 'b' : '-';
    }
    // The look appears in frame 2, when the delay of 0.25 s ends, and gives way to the impact on
    // arrival in frame 4. The impact then shows for 8 frames, one second.
    EXPECT_EQ(shown, "-aabbbbbbbb---");
}

TEST_F(Flights, AnEaterComesAllTheWayHome) {
    enemy->Object().SetLocalEuler({0, 180, 0});
    // Equal bounds turn the random delay into a fixed one, so the frames below can be counted.
    const auto effect = Cast("EatMirell", R"("faa": "/", "fxObj": "a", "offset": [0, 0, -1], "delayMin": 0.0625,
                                             "delayMax": 0.0625, "back": 0.3)");
    StepFrames(2, eighth);
    // Halfway from x = 3 to the hero at x = -3, and facing him.
    EXPECT_THAT(enemy->Object().Position(), IsNear(Vec3(0, 0, 0)));
    EXPECT_THAT(enemy->Object().Forward(), IsNear(-axisRight));
    EXPECT_TRUE(enemy->RoleAni->IsPlaying("move"));
    StepFrames(4, eighth);
    EXPECT_THAT(enemy->ModelParent->LocalPosition(), IsNear(Vec3(0, 0, -1)));
    EXPECT_TRUE(enemy->RoleAni->IsPlaying("eat"));
    EXPECT_FALSE(effect->Require("a")->IsActive());

    StepFrames(5, eighth);
    // Back home, everything the trip changed has to be restored: the place, the facing set at the
    // start, the standing clip and the hidden child.
    EXPECT_THAT(enemy->ModelParent->Position(), IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(enemy->Object().Forward(), IsNear(-axisForward));
    EXPECT_TRUE(enemy->RoleAni->IsPlaying("stand"));
    EXPECT_TRUE(effect->Require("a")->IsActive());
}

TEST_F(Flights, AnAimIsUndoneInTheEleventhStep) {
    for (const auto& [aim, turned] : {std::pair{"Bhit", hero}, {"attacker", enemy}}) {
        Cast("SingleTargetAim", fmt::format(R"("fat": "/", "selectAimTarget": "{}")", aim));
        StepFixed(10);
        // The two stand opposite each other, so the hero aims to the right and the enemy to the
        // left.
        EXPECT_THAT(turned->Object().Forward(), IsNear(turned == hero ? axisRight : -axisRight));
        StepFixed();
        EXPECT_THAT(turned->Object().Forward(), IsNear(axisForward));
    }
}

TEST_F(Flights, AnEffectLeavesItsParentOnceItsDelayHasPassed) {
    const auto effect = Cast("SetParentNull", R"("ShowDelay": 0.2)");
    effect->SetParent(enemy->Object());
    // Two frames make 0.25 s, more than the delay, and the effect is still with its parent; the
    // third moves it. Its world position must not change with the parent.
    StepFrames(2, eighth);
    EXPECT_TRUE(effect->IsWithin(enemy->Object()));
    StepFrames(1, eighth);
    EXPECT_TRUE(effect->IsWithin(*renderer.roots.EffectManager));
    EXPECT_THAT(effect->Position(), IsNear(Vec3(3, 0, 0)));
}

TEST_F(Flights, TheCameraStartsACutsceneOnce) {
    const auto effect = Cast("moveToActive", R"("endZ": 5, "cut": "/"}, {"class": "Cutscene",
                                                "events": [{"time": 0, "target": "a", "active": false}])");
    StepFrames(2);
    renderer.rig.MainCameraRoot = SceneObject::Create("root");
    // The cutscene's event at time 0 hides "a", so a hidden "a" means that it played. It starts
    // when z reaches 5, and at 6 it must not start again, although "a" has been shown anew.
    for (const auto& [z, plays] : {std::pair{4, false}, {5, true}, {6, false}}) {
        effect->Require("a")->SetActive(true);
        renderer.rig.MainCameraRoot->SetPosition({0, 0, z});
        StepFrames(2);
        EXPECT_NE(effect->Require("a")->IsActive(), plays) << z;
    }
}

}  // namespace
}  // namespace lantern
