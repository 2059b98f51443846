/*
 * Checks the life of objects and components, their searches and poses, and the random and curve
 * helpers. StepProbe passes the name of each of its steps to one shared function, which the
 * fixture points at a string. Tests change the scene, advance it by frames or fixed steps, and
 * compare the string with the order they expect. Some tests put their own function in place of the
 * fixture's to act or fail from inside a step.
 */
#include "platform/engine/scene/curve.h"
#include "platform/engine/scene/random.h"
#include "platform/engine/scene/register_component.h"
#include "support/base/errors.h"
#include "support/engine/frames.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Reports each of its steps by name.
struct StepProbe : Component {
    // Shared by all probes, and it must hold a function whenever a probe takes a step, since
    // calling an empty std::function throws.
    static inline std::function<void(StepProbe&, std::string)> report;

    void OnCreate() override { report(*this, "create"); }
    void OnEnable() override { report(*this, "enable"); }
    void OnStart() override { report(*this, "start"); }
    void OnFixedStep() override { report(*this, "fixed"); }
    void OnFrame() override { report(*this, "frame"); }
    void OnLateStep() override { report(*this, "late"); }
    void OnDisable() override { report(*this, "disable"); }
    void OnDestroy() override { report(*this, "destroy"); }
    void Poke() { report(*this, "poke"); }
    void Poke(int times) { report(*this, fmt::format("poke{}", times)); }
};
// Each Poke is named with its signature, because the bare name would be ambiguous between the two
// overloads.
BOOST_DESCRIBE_STRUCT(StepProbe, (Component), ((void())Poke, (void(int))Poke))
REGISTER_COMPONENT(StepProbe);

class Scene : public testing::Test {
protected:
    Scene() {
        StepProbe::report = [this](StepProbe&, const std::string& step) { steps += step + ' '; };
    }
    ~Scene() override {
        // The constructor's function holds this fixture's address, so a probe that outlives the
        // fixture must not find it here.
        StepProbe::report = [](StepProbe&, const std::string&) {};
    }
    // Empties the string as well, so each check sees just the steps taken since the one before.
    std::string TakeSteps() { return std::exchange(steps, {}); }

    std::string steps;
    Ref<SceneObject> root = SceneObject::Create("root");
    // Members are initialised in the order of declaration, so root must stay above child.
    Ref<SceneObject> child = SceneObject::Create("child", root);
};

TEST_F(Scene, StepsRunInOrderAndOnlyWhileActive) {
    root->SetActive(false);
    const auto probe = child->Add<StepProbe>();
    StepFixed();
    EXPECT_EQ(TakeSteps(), "");
    root->SetActive(true);
    // Creation was put off while the parent was inactive. Switching it on runs both steps at once,
    // but the start step waits for the next frame.
    EXPECT_EQ(TakeSteps(), "create enable ");
    StepFrames(2);
    EXPECT_EQ(TakeSteps(), "start frame late fixed frame late ");

    Time::SetScale(0);
    root->Destroy();
    // Destroy takes effect at the end of the frame, so the probe still lives here and takes part
    // in one more frame. With a time scale of 0 that frame has no fixed step.
    EXPECT_TRUE(probe);
    StepFixed();
    EXPECT_EQ(TakeSteps(), "frame late disable destroy ");
    EXPECT_ERROR(probe->Poke(), "the StepProbe has been destroyed");
    EXPECT_EQ(World::Instance().ObjectCount(), 0);
}

TEST_F(Scene, DelayedDestructionFollowsScaledTime) {
    Time::SetScale(2);
    child->Destroy(0.95F);
    // At 30 frames a second and double speed, 14 frames make 0.93 seconds and 15 make 1, so the
    // delay of 0.95 ends in the fifteenth.
    StepFrames(14);
    EXPECT_TRUE(child);
    StepFrames();
    EXPECT_EQ(root->ChildCount(), 0);
}

// Tries every change from inside every step. However the change cuts in, each create must be
// paired with a destroy and each enable with a disable.
TEST_F(Scene, AnyChangeIsSafeFromInsideAnyStep) {
    const std::function<void(StepProbe&)> changes[] = {
        [](StepProbe& probe) { probe.DestroyNow(); },
        [](StepProbe& probe) { probe.Object().DestroyNow(); },
        [](StepProbe& probe) { probe.Object().Root().DestroyNow(); },
        [](StepProbe& probe) { probe.Object().Root().Destroy(); },
        [](StepProbe& probe) { probe.Object().Root().SetActive(false); },
        [](StepProbe& probe) { probe.Object().SetParent(SceneObject::Create("other")); },
        [](StepProbe& probe) { probe.Object().Add<StepProbe>(); },
        [](StepProbe& probe) { probe.Object().Copy(probe.Object()); },
    };
    const LogCapture refusals;
    for (const std::string when : {"create", "enable", "start", "fixed", "frame", "late", "disable", "destroy"}) {
        for (const auto& change : changes) {
            std::map<std::string, int> counts;
            StepProbe::report = [&](StepProbe& probe, const std::string& step) {
                // Counting comes before the change, so the change is made once. Otherwise a probe
                // added from inside "create" would add another from its own creation, without end.
                if (++counts[step] == 1 && step == when) change(probe);
            };
            const auto top = SceneObject::Create("top");
            top->SetActive(false);
            for (const char* name : {"a", "b"}) SceneObject::Create(name, top)->Add<StepProbe>();
            top->SetActive(true);
            StepFixed(2);
            // Ends one child while its sibling still lives, so that the changes made in "disable"
            // and "destroy" meet a populated tree.
            if (top && top->ChildCount() > 0) top->Child(0)->DestroyNow();
            // The report function refers to counts, so the probes have to be gone before counts
            // goes out of scope.
            World::Instance().Clear();
            EXPECT_EQ(counts["create"], counts["destroy"]) << when;
            EXPECT_EQ(counts["enable"], counts["disable"]) << when;
            StepFrames();
            EXPECT_EQ(World::Instance().ObjectCount(), 0) << when;
        }
    }
    // A change may reach for something that an earlier step already ended. Such refusals may be
    // logged, but no other kind of error; an empty log passes too.
    EXPECT_THAT(refusals.errors, testing::Each(HasSubstr("destroyed")));
}

TEST_F(Scene, AFailingStepIsLoggedAndTheFrameGoesOn) {
    root->Add<StepProbe>();
    child->Add<StepProbe>();
    StepProbe::report = [](StepProbe&, const std::string& step) {
        if (step == "frame") throw Error("no row");
    };
    const LogCapture log;
    StepFrames();
    // The failure on root must not keep the child from its own frame step.
    EXPECT_THAT(log.errors, ElementsAre("StepProbe on root: no row", "StepProbe on root/child: no row"));
}

TEST_F(Scene, MessagesGoByNameAndArgumentType) {
    child->Add<StepProbe>()->SetEnabled(false);
    TakeSteps();
    child->SendMessage("Poke", 3);
    // No overload takes a string, so the one without arguments is called. The unknown name is
    // ignored, and the probe gets its messages although it is disabled.
    child->SendMessage("Poke", std::string("3"));
    child->SendMessage("Unknown");
    EXPECT_EQ(TakeSteps(), "poke3 poke ");
}

TEST_F(Scene, SearchesRespectActivity) {
    const auto leaf = SceneObject::Create("leaf", child);
    const auto probe = child->Add<StepProbe>();
    EXPECT_EQ(World::Instance().Find("child/leaf"), leaf);
    // A leading slash ties the path to a root object, while the path above could begin at any
    // depth.
    EXPECT_FALSE(World::Instance().Find("/child"));
    EXPECT_EQ(leaf->GetInParents<Component>().Get(), probe.Get());
    child->SetActive(false);
    // A search of the whole world passes over inactive objects, but a path from a known object
    // still finds them.
    EXPECT_FALSE(World::Instance().Find("leaf"));
    EXPECT_EQ(root->Find("child/leaf"), leaf);
    EXPECT_FALSE(root->GetInChildren<StepProbe>());
    EXPECT_EQ(root->GetInChildren<StepProbe>(Search::WithInactive), probe);
    EXPECT_ERROR(root->SetParent(leaf), "cannot go under itself");
}

TEST_F(Scene, ReparentingKeepsTheWorldPose) {
    root->SetLocalPosition({1, 2, 3});
    root->SetLocalEuler({0, 90, 0});
    root->SetLocalScale({-2, 2, 2});
    child->SetLocalPosition({1, 0, 1});
    const Mat4 before = child->LocalToWorld();
    // The local (1, 0, 1) is scaled to (-2, 0, 2), turned by 90 degrees about y to (2, 0, 2), and
    // moved by (1, 2, 3) to (3, 2, 5).
    EXPECT_LT(glm::distance(child->Position(), Vec3(3, 2, 5)), 1e-5);
    // The empty parent makes the child a root, and the second round puts it back. The mirrored
    // scale must survive both ways.
    for (const auto& parent : {Ref<SceneObject>(), root}) {
        child->SetParent(parent);
        for (int i = 0; i < 4; ++i) EXPECT_LT(glm::distance(child->LocalToWorld()[i], before[i]), 1e-5);
    }
    EXPECT_ERROR(child->SetPosition({NAN, 0, 0}), "position of root/child");
}

TEST_F(Scene, EulerAnglesReadBackAsSet) {
    root->SetEuler({10, 20, 30});
    child->SetEuler({120, -30, 0});
    // A pitch of 120 is the same rotation as 60 with both other angles turned by 180, so angles
    // worked out from the rotation alone could differ. Negative angles come back in the range from
    // 0 to 360.
    EXPECT_EQ(child->Euler(), Vec3(120, 330, 0));
    child->LookAt(child->Position() + axisRight);
    EXPECT_NEAR(child->Euler().y, 90, 1e-3);
}

TEST(Random, IntegerDrawsNeverReachTheSecondBound) {
    std::set<int> up, down;
    Random::Seed(1);
    for (int i = 0; i < 100; ++i) {
        up.insert(Random::Int(1, 3));
        // The bound left out is the second argument, not the larger one: counting down from 3 to 1
        // gives 3 and 2.
        down.insert(Random::Int(3, 1));
        EXPECT_NEAR(Random::Real(2, 1), 1.5, 0.5);
    }
    EXPECT_THAT(up, ElementsAre(1, 2));
    EXPECT_THAT(down, ElementsAre(2, 3));
    EXPECT_EQ(Random::Int(4, 4), 4);
}

TEST(Curve, RunsStraightBetweenPlainKeysAndLevelOutside) {
    const auto curve = JsonAs<Curve>(Json::Parse("[[0, 1], [2, 5], [3, 0]]", "curve"));
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 1);
    // A quarter of the way from 0 to 2 gives 1 + 4 / 4 = 2.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5F), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 0);
    // The smooth step 3t² - 2t³ at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25F), 0.15625F);
}

}  // namespace
}  // namespace lantern
