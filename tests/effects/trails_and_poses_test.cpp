/*
 * Checks behaviours that draw random trail sizes and lifetimes, and those that place, turn, scale
 * or shed objects. Randomness is mostly removed by ranges that leave one possible value, and where
 * it stays, the results are gathered and compared as a set. Each test builds its objects on the
 * stage, gives them a known starting pose where one matters, steps a set amount of time and
 * compares the outcome. Starting values that differ on each axis reveal whether a behaviour
 * replaces, adds or multiplies.
 */
#include "effect_stage.h"
#include "platform/engine/particles/particle_system.h"

namespace lantern {
namespace {

using RandomTrails = EffectStage;
using EffectPoses = EffectStage;

TEST_F(RandomTrails, EachDrawsItsOwnProperties) {
    // The start width, the end width and the length. Whole draws go from the "Max" and never reach the "Min".
    const std::tuple<const char*, const char*, Vec3> cases[] = {
        {"RandomSizeMeteor", R"("MinSize": 2, "MaxSize": 2, "Trail": ["/"])", {4, 4, 1}},
        {"Random_ghostStartSize", R"("StartSizeMax": 101, "timeMax": 0.3)", {101, 1, 0.3}},
        {"random_TrailMesh", R"("MaxRate": 3, "MinRate": 3, "trail": "/", "obj": "a")", {3, 1, 1}},
        {"trailRender_SizeRandom", R"("sizeMax": 5, "sizeMin": 5)", {5, 5, 1}},
        {"trailRender_TimeRandom", R"("TimeMin": 0.5)", {1, 1, 0.5}},
        {"trailRender_SizeRandom_updata", R"("trail": "/")", {1, 1, 1}},
        {"trailRender_SizeRandom_updata", R"("trail": "/", "changeTime": 0.5, "sizeMin": 61)", {60, 60, 1}},
        {"random_trailRender_TimeUpdate", R"("lengthFrom": 10)", {1, 1, 10}},
        {"random_trailRender_widthUpdate", R"("WidthTo": 20)", {20, 20, 1}}};
    // A "sizeMin" of 61 leaves 60 as the only whole draw, because the range starts at 60 and stops
    // short of 61. Without the shorter "changeTime", the same behaviour has not drawn within the
    // second and the trail keeps its 1.
    for (const auto& [name, fields, expected] : cases) {
        const auto drawn = With(name, fields, trail)->Require<TrailRenderer>();
        StepSeconds(1);
        // Packing the three numbers into one vector checks in a single comparison that the
        // properties not drawn have kept their values.
        EXPECT_EQ(Vec3(drawn->StartWidth(), drawn->EndWidth(), drawn->time), expected) << name;
    }
    // The same behaviour also drives plain objects and particle systems: the one draw of 2 becomes
    // the scale of "a" and the size multiplier of the particles.
    const auto meteor =
        With("RandomSizeMeteor", R"("MinSize": 2, "MaxSize": 2, "Objs": ["a"], "Particles": ["/"])", particles);
    StepFrames();
    EXPECT_EQ(meteor->Require("a")->LocalScale(), Vec3(2));
    EXPECT_EQ(meteor->Require<ParticleSystem>()->sizeMultiplier, 2);
}

TEST_F(RandomTrails, ADrawnWidthShowsInThePicture) {
    const auto object = With("trailRender_SizeRandom", R"("sizeMax": 4, "sizeMin": 4)", trail);
    for (const float x : {-3, 0, 3}) {
        object->SetPosition({x, 0, 0});
        StepFrames();
    }
    // A width of 4 reaches 2 to either side of the path along y = 0, so a point at 1.8 is just
    // inside. A trail of the default width 1 would leave it empty.
    EXPECT_THAT(Seen(DrawFrame(), {0, 1.8, 0}), IsColor(red));
}

TEST_F(EffectPoses, OneShotDrawsSetOrAdd) {
    // Each range has equal ends, so its draw is known. Axes without a range draw 0.
    const char* x = R"("eulerAnglesXform": 5, "eulerAnglesXto": 5)";
    const char* y = R"("eulerAnglesYform": 5, "eulerAnglesYto": 5)";
    const char* place = R"("positionZform": 4, "positionZto": 4)";
    const char* size = R"("ScaleFrom": 2, "ScaleTo": 2)";
    // Setting a 4 on z gives (0, 0, 4), while adding it to (1, 2, 3) gives (1, 2, 7). Added in
    // world space it counts only half under a parent of scale 2, hence 3 + 2 = 5.
    // "RandomChangeObjScaleAdd" multiplies: (1, 2, 3) becomes (2, 4, 6).
    const std::tuple<const char*, const char*, Vec3 (SceneObject::*)() const, Vec3> cases[] = {
        {"RandomChangeObjAngles", x, &SceneObject::LocalEuler, {5, 0, 0}},
        {"RandomChangeObjAnglesY_normal", y, &SceneObject::LocalEuler, {0, 5, 0}},
        {"RandomChangeObjAnglesXYZ", y, &SceneObject::LocalEuler, {0, 5, 0}},
        {"RandomChangeObjAnglesXYZ_add", y, &SceneObject::LocalEuler, {1, 7, 3}},
        {"RandomChangeObjPosition", place, &SceneObject::LocalPosition, {0, 0, 4}},
        {"RandomChangeObjPositionUpdate", place, &SceneObject::LocalPosition, {0, 0, 4}},
        {"RandomChangeObjPosition_add", place, &SceneObject::LocalPosition, {1, 2, 7}},
        {"RandomChangeWorldObjPosition", place, &SceneObject::LocalPosition, {1, 2, 5}},
        {"RandomChangeObjScale", size, &SceneObject::LocalScale, {2, 2, 2}},
        {"RandomChangeObjScaleAdd", size, &SceneObject::LocalScale, {2, 4, 6}},
        {"RandomChangeObjScaleXYZ", R"("max_X": 1, "max_Y": 1, "min_Z": 0)", &SceneObject::LocalScale, {1, 1, 0}}};
    const auto doubled = SceneObject::Create("doubled");
    doubled->SetLocalScale(Vec3(2));
    for (const auto& [name, fields, read, expected] : cases) {
        const auto object = With(name, fields);
        object->SetParent(doubled);
        // The pose is set after the parent, so these local values hold whatever reparenting does
        // to them.
        object->SetLocalPosition({1, 2, 3});
        object->SetLocalEuler({1, 2, 3});
        object->SetLocalScale({1, 2, 3});
        // Three frames show that the draw happens once. Adding on each frame would bring z to 3 +
        // 3 x 4 = 15 instead of 7.
        StepFrames(3);
        EXPECT_THAT((*object.*read)(), IsNear(expected)) << name;
    }
}

TEST_F(EffectPoses, TurnsOverHalfASecond) {
    const char* quarter = R"("fromAngles": [0, 90, 0], "toAngles": [0, 90, 0], "changeDelay": 0)";
    // The angles follow from frames of 0.125 s. At 80 degrees a second, 30 is the turn of three of
    // the four frames, and a delay of 0.25 leaves two frames and 20. A "changeTime" of 0 must
    // leave the object unturned.
    const std::tuple<const char*, const char*, Vec3> cases[] = {
        {"randomChangeAngle", quarter, {0, 180, 0}},
        {"randomChangeAngleLerp", quarter, {0, 90, 0}},
        {"randomChangeAngleLerp", R"("toAngles": [0, 90, 0], "changeTime": 0)", {0, 0, 0}},
        {"rotatingX", R"("XrotaSpeed": 80)", {30, 0, 0}},
        {"rotatingY", R"("YrotaSpeed": -80)", {0, 330, 0}},
        {"rotatingZ", R"("ZrotaSpeed": 80, "delay": 0.25)", {0, 0, 20}}};
    for (const auto& [name, fields, angles] : cases) {
        const auto object = With(name, fields);
        StepFrames(4, 0.125);
        EXPECT_THAT(object->Rotation(), testing::Truly([expected = FromEuler(angles)](Quat rotation) {
                        // A quaternion and its negative are the same rotation, so the sign of the
                        // product is dropped. The bound allows an error of about half a degree.
                        // Euler angles are not compared, as different triples can mean the same
                        // turn.
                        return std::abs(glm::dot(rotation, expected)) > 0.99999F;
                    }))
            << name;
    }
}

TEST_F(EffectPoses, NoiseJumpsOrDrifts) {
    const auto jumper = With("PosNoise", R"("noiseOBJ": "a", "ChangeRate": 0, "MaxPosX": 1, "MinPosX": -2)");
    const auto drifter = With("PosNoiseUpdate");
    // From 16 the drifter covers a quarter of the way to 0 on each frame, 16 to 12 to 9. Both are
    // whole numbers, so the exact comparison holds.
    drifter->SetPosition({16, 0, 0});
    StepFrames(2, 0.25);
    EXPECT_EQ(drifter->Position(), Vec3(9, 0, 0));
    std::set<float> places;
    for (int i = 0; i < 30; ++i) {
        StepFrames();
        places.insert(jumper->Require("a")->LocalPosition().x);
    }
    // Whole numbers are drawn from -2 to 1, and the lower end itself is never reached. In 30
    // frames each of the other three should turn up.
    EXPECT_THAT(places, testing::ElementsAre(-1, 0, 1));
}

TEST_F(EffectPoses, FourShortLivedCopiesAreShed) {
    const auto object = With("random_rota_size_bytimes", R"("trail": "a", "RotaMin": 179, "SizeMin": 2)");
    std::vector<int> shedAt;
    for (int step = 1; step <= 140; ++step) {
        const int before = object->ChildCount();
        StepFixed();
        // Only steps on which the number of children grew count as shedding. Steps on which a copy
        // disappears are passed over as well.
        if (object->ChildCount() <= before) continue;
        shedAt.push_back(step);
        // Children 0 and 1 are "a" and "b", so index 2 is the oldest copy still there. The fields
        // leave one possible size and angle, so every copy must look the same.
        EXPECT_EQ(object->Child(2)->LocalScale(), Vec3(1, 2, 2));
        EXPECT_EQ(object->Child(2)->LocalEuler(), Vec3(0, 0, 180));
    }
    EXPECT_THAT(shedAt, testing::ElementsAre(20, 40, 60, 80));
    // Sixty steps after the last copy was shed, all four must be gone and the two original
    // children left.
    EXPECT_EQ(object->ChildCount(), 2);
}

TEST_F(EffectPoses, WheelsFollowTheirTravelOrTheCamera) {
    // The wheel stands at x = -100.
    const std::tuple<const char*, const char*, float, Vec3> cases[] = {
        {"WheelMove", "", 0, {310, 7, 0}},
        {"WheelMove", R"("RoundSize": 0)", 0, {0, 7, 0}},
        {"WheelRota", R"("MinDis": 100, "MaxDis": 300)", 100, {45, 7, 0}},
        {"WheelRota", R"("MinDis": 100, "MaxDis": 300)", 99, {90, 7, 0}},
        {"WheelRota", R"("MinDis": -5, "MaxDis": 5)", 1, {0, 7, 0}},
        {"WheelRota1", R"("MaxDis": 100)", -250, {90, 7, 0}},
        {"WheelRota1", R"("MaxDis": 100, "mMoveType": "Move_Y")", -50, {0, 315, 0}},
        {"WheelRota1", R"("MaxDis": 100)", 50, {270, 7, 0}},
        {"WheelRota2", R"("rate": 2, "mMoveType": 9)", 20, {0, 7, 40}}};
    for (const auto& [name, fields, cameraX, angles] : cases) {
        const auto wheel = With(name, fields);
        wheel->SetPosition({-100, 0, 0});
        // The starting 7 on y shows whether a behaviour keeps the other axes. The row with
        // "Move_Y" replaces it.
        wheel->SetLocalEuler({0, 7, 0});
        camera->Object().SetPosition({cameraX, 0, -10});
        StepFrames();
        EXPECT_THAT(wheel->LocalEuler(), IsNear(angles)) << name << fields;
    }
    // The camera still stands where the last case above left it. Only y and z may grow, as a wheel
    // keeps its width along x.
    const auto small = With("WheelScale");
    const auto large = With("WheelScale", R"("rate": -0.5)");
    StepFrames();
    EXPECT_EQ(small->LocalScale(), Vec3(1));
    EXPECT_EQ(large->LocalScale(), Vec3(1, 5, 5));
}

}  // namespace
}  // namespace lantern
