/*
 * Checks behaviours that show, hide, copy, move, turn or scale objects. Most tests are tables:
 * each row names a behaviour, its fields and the expected outcome, and a loop spawns it on the
 * shared stage, steps it and reads the object back. The stage gives each spawned object the
 * children "a" and "b", at x = 1 and x = 2, which serve as targets. Timed behaviours are read
 * after each fixed step and random ones are sampled repeatedly. The copying test uses a counting
 * component to catch copies that make further copies.
 */
#include "effect_stage.h"
#include "platform/engine/scene/register_component.h"
#include "support/base/errors.h"

namespace lantern {
namespace {

using ShowingAndPlacing = EffectStage;

TEST_F(ShowingAndPlacing, ShowsOnTheStatedStep) {
    // Whether the child "a" is shown after each of the first five steps.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"SetActive", R"("ShowObj": "a", "ShowDelay": 3)", "00111"},
        {"SetActive", R"("ShowObj": "a")", "00000"},
        {"SetActiveGroup", R"("ShowObj": ["a"], "ShowDelay": 1)", "11111"},
        {"SetActive_random", R"("ShowObj": "a", "Sfrom": 3, "Sto": 4)", "00111"},
        {"SetActive_randomGroup", R"("ShowObjs": ["a"], "Sfrom": 3, "Sto": 4)", "00011"},
        {"CloseAndOpen", R"("closeObj": "a", "openObj": "b", "closeDelay": 2)", "11000"},
        {"SetAppear", R"("ShowObjs": ["a"], "ShowDelay": 5, "ShowLength": 7)", "01100"},
        {"SetAppear", R"("ShowObjs": ["a"], "ShowDelay": 1)", "10000"},
    };
    // Character n tells whether "a" is shown after step n. "00111" thus means hidden after the
    // first two steps and shown from the third on, and "01100" means shown after the second and
    // third steps only.
    for (const auto& [name, fields, expected] : cases) {
        const auto shown = With(name, fields)->Require("a");
        std::string seen;
        for (int step = 0; step < 5; ++step) {
            StepFixed();
            seen += shown->IsActive() ? '1' : '0';
        }
        EXPECT_EQ(seen, expected) << name << ' ' << fields;
    }
}

TEST_F(ShowingAndPlacing, OneOfAGroupIsDrawnAtTheStartOrAtEveryShowing) {
    const std::tuple<const char*, const char*, size_t> cases[] = {
        {"RanOpenObjInList", R"("OpenObj": ["a", "b"])", 1},
        {"SetActive_rand_oneInGroup", R"("objs": ["a", "b"])", 2},
    };
    // The last column counts the different choices seen over 20 showings. One outcome means the
    // choice made at the start is kept. Two means it is made anew, and even chances would give 20
    // equal draws only about twice in a million runs.
    for (const auto& [name, fields, outcomes] : cases) {
        const auto object = With(name, fields);
        std::set<bool> drawn;
        for (int showing = 0; showing < 20; ++showing) {
            StepFrames();
            // Exactly one of the two may be active, so both on or both off ends the test at once.
            ASSERT_NE(object->Require("a")->IsActive(), object->Require("b")->IsActive()) << name;
            drawn.insert(object->Require("a")->IsActive());
            // Hiding and showing the object begins a new showing, which is when the second
            // behaviour draws again.
            object->SetActive(false);
            object->SetActive(true);
        }
        EXPECT_EQ(drawn.size(), outcomes) << name;
    }
}

TEST_F(ShowingAndPlacing, ALayerChangeIsUndoneWhenTheBehaviourGoes) {
    const auto object = With("ChangeLayer", R"("wantLayer": "EFFECT")");
    // The layer must still be the old one after four steps and change on the fifth.
    StepFixed(4);
    EXPECT_EQ(object->Require("a")->Layer(), 0);
    StepFixed();
    EXPECT_EQ(object->Require("a")->Layer(), 13);
    // Only the last component, the behaviour itself, is destroyed. The object and its child live
    // on, so the restored layer can be read.
    object->GetAll().back()->DestroyNow();
    EXPECT_EQ(object->Require("a")->Layer(), 0);
}

/// Counts the objects that carry it. Beyond a bound it hides each new one, so that nothing on it starts: copies that
/// would copy again without end come to an end.
struct Census : Component {
    static constexpr int bound = 20;
    // Shared by all instances, so copies add to the same count. It also outlives the objects,
    // which is why each case sets it back to 0.
    static inline int counted = 0;
    void OnCreate() override {
        // The count rises before the comparison: the 20th object still stays active and the 21st
        // is the first to be hidden.
        if (++counted > bound) Object().SetActive(false);
    }
};
// The reflection data names the base and no fields. Registration lets the JSON below create the
// component by its class name.
BOOST_DESCRIBE_STRUCT(Census, (Component), ())
REGISTER_COMPONENT(Census);

TEST_F(ShowingAndPlacing, ACopierCopiesOnceAndNeverWhatHoldsIt) {
    const auto copier = With("copyOBJ", R"("CopyObj": "b", "Num": 2)");
    // One frame would be enough to copy. The further ones would show a copier that copies again on
    // each frame.
    StepFrames(3);
    std::vector<Vec3> copies;
    for (const auto& child : copier->Children()) {
        // Copies bear the same name as their original, so the original is told apart by identity.
        // It stands at x = 2, while the copies must stand at the origin of their parent.
        if (child->name == "b" && child != copier->Require("b")) copies.push_back(child->LocalPosition());
    }
    EXPECT_EQ(copies, std::vector<Vec3>(2, Vec3(0)));

    // A copy of what holds the copier would hold a copier too, which would copy again as it started.
    const LogCapture log;
    // The first copier sits on the very object it names, the second on a child of it. In both
    // cases a copy would contain another copier.
    for (const char* holder : {R"({"components": [{"class": "Census"}, {"class": "copyOBJ", "CopyObj": "/"}]})",
                               R"({"components": [{"class": "Census"}], "children": [
                                   {"name": "a", "components": [{"class": "copyOBJ", "CopyObj": "/"}]}]})"}) {
        Census::counted = 0;
        const auto held = Spawn(holder);
        StepFrames(2);
        // Only the spawned object itself may be counted; a count of 2 or more means that a copy
        // was made.
        EXPECT_EQ(Census::counted, 1) << holder;
        held->Destroy();
        StepFrames();
    }
    EXPECT_THAT(log.errors, testing::Each(testing::HasSubstr("cannot copy itself")));
    // Each() also holds for an empty list, so the count is needed to prove that both holders
    // logged their error.
    EXPECT_EQ(log.errors.size(), 2);
}

TEST_F(ShowingAndPlacing, EachPlacerEndsWhereItShould) {
    struct Case {
        const char* name;
        const char* fields;
        // A pointer to the getter lets one table check positions, angles and scales through the
        // same loop.
        Vec3 (SceneObject::*read)() const;
        Vec3 expected;
    };
    // The targets stand at x = 1 and x = 2, so the middle is 1.5. A follower at 0.5 has gone a
    // quarter of the way to "b" in its one frame. The scale of 1.5 fits 1 + 2 / 4, the distance
    // over "changePer".
    const Case cases[] = {
        {"positionUpdateAtMiddlePoint", R"("startObj": "a", "endObj": "b")", &SceneObject::Position, {1.5, 0, 0}},
        {"positionUpdate", R"("targetObj": "b")", &SceneObject::Position, {2, 0, 0}},
        {"SetObjPos", R"("obj": "a")", &SceneObject::Position, {1, 0, 0}},
        {"cat_grab_trim", R"("Rota": [10, 20, 30])", &SceneObject::Euler, {10, 20, 30}},
        {"NoMirror", "", &SceneObject::Euler, {0, 90, 0}},
        {"followObj", R"("targetObj": "b", "EnableLookat": false)", &SceneObject::Position, {0.5, 0, 0}},
        {"LookAtCamCG", R"("target": "a")", &SceneObject::Euler, {0, 90, 0}},
        {"angleWorldZero180", "", &SceneObject::Euler, {0, 180, 0}},
        {"ChangeScaleByPos", R"("baseObj": "b", "mMoveType": "Move_Z", "changePer": 4)", &SceneObject::LocalScale,
         Vec3(1.5)},
        {"ChangeScaleByPos", R"("baseObj": "b", "changePer": 4)", &SceneObject::LocalScale, Vec3(1)},
        {"freezeTimeRotate", R"("speed": [0, 7, 0])", &SceneObject::Euler, {0, 7, 0}},
    };
    // Scaled time stands still, so these placers must do their work without it. "freezeTimeRotate"
    // still turns by its full 7 degrees in the one frame.
    Time::SetScale(0);
    for (const Case& placer : cases) {
        const auto object = With(placer.name, placer.fields);
        StepFrames();
        EXPECT_THAT(((*object).*placer.read)(), IsNear(placer.expected)) << placer.name;
    }
}

TEST_F(ShowingAndPlacing, ABillboardFacesAShownLookTargetBeforeItsCamera) {
    const auto billboard = With("LookAtCam");
    const auto target = With("SetLookatCam");
    target->SetPosition({5, 0, 0});
    StepFrames();
    // The billboard stands at the origin, so a target on the x axis makes it face straight right.
    // Once that target is hidden, the direction to the camera is simply the camera's normalized
    // position.
    EXPECT_THAT(billboard->Forward(), IsNear(axisRight));
    target->SetActive(false);
    StepFrames();
    EXPECT_THAT(billboard->Forward(), IsNear(Normalized(camera->Object().Position())));
}

TEST_F(ShowingAndPlacing, AMatrixFillsItsRows) {
    const auto object = With("SetPosMatrix", R"("row": 3, "offset": [2, 5], "setPos": true)");
    // With "a" and "b" this makes five children, so the second row of three is only partly filled.
    for (int i = 0; i < 3; ++i) SceneObject::Create("more", object);
    StepFrames();
    // Child 2 is the third in the first row, at 2 x 2 = 4 along x. Child 4 is second in the second
    // row, at 2 along x and 5 along z.
    EXPECT_EQ(object->Child(2)->LocalPosition(), Vec3(4, 0, 0));
    EXPECT_EQ(object->Child(4)->LocalPosition(), Vec3(2, 0, 5));
}

TEST_F(ShowingAndPlacing, AComicStripRevealsAPictureWithEachStep) {
    const auto comic = With("ListMove", R"("ListTrans": "/", "Sprites": ["a", "b"], "DisPerTimes": 100)");
    StepFrames();
    EXPECT_FALSE(comic->Require("b")->IsActive());
    // Every step moves the strip by 100, even when no picture is left to reveal. The one already
    // shown must then stay visible.
    for (const float height : {100, 200}) {  // the second step goes past the last picture
        comic->SendMessage("MoveStep");
        StepSeconds(1);
        EXPECT_EQ(comic->LocalPosition().y, height);
        EXPECT_TRUE(comic->Require("b")->IsActive());
    }
}

TEST_F(ShowingAndPlacing, CrowdsAndBridgesStayWithinTheirBounds) {
    const auto bridge = With("BridgeMove1", R"("ChildObjs": ["a"], "MaxDis": 0.5)");
    std::vector<Ref<SceneObject>> crowd;
    for (int i = 0; i < 6; ++i) crowd.push_back(With("people"));
    StepFrames();
    EXPECT_FLOAT_EQ(bridge->Require("a")->LocalPosition().x, 0.04F);
    for (int frame = 0; frame < 300; ++frame) {
        StepFrames();
        for (const auto& figure : crowd) {
            // The figures move at random, so only their bounds are checked, on every frame. Angles
            // run from 0 to 360: being more than 110 away from 180 means below 70 or above 290,
            // which is a tilt of less than 70 either way.
            ASSERT_LT(std::abs(figure->LocalPosition().y), 210);
            ASSERT_GT(std::abs(figure->LocalEuler().x - 180), 110);
        }
    }
    // A figure that never moved would pass the bounds above, so each must have left its starting
    // place.
    for (const auto& figure : crowd) EXPECT_NE(figure->LocalToWorld(), Mat4(1));
}

}  // namespace
}  // namespace lantern
