/*
 * Runs a two-second cutscene from JSON and checks when its events reach the objects below it.
 * Load() spawns the tree and must come first in a test, since it fills the references the rest
 * relies on. The hero's component records words and animated frames, which shows both the order of
 * events and whether its tree was frozen.
 */
#include "platform/engine/cutscene/cutscene.h"

#include "platform/engine/scene/register_component.h"
#include "support/engine/archives.h"
#include "support/engine/frames.h"

namespace lantern {
namespace {

struct Speaker : Component {
    std::string said;
    int animatedFrames = 0;

    void OnAnimate() override { ++animatedFrames; }
    void Say(const std::string& words) { said += words; }
    // Destroys the whole tree, including the cutscene that is sending this message.
    void Vanish() { Object().Root().DestroyNow(); }
};
BOOST_DESCRIBE_STRUCT(Speaker, (Component), (Say, Vanish))
REGISTER_COMPONENT(Speaker);

struct Movie : testing::Test {
    void Load(std::string_view events) {
        const auto root = Spawn(fmt::format(R"({{
            "components": [{{"class": "Cutscene", "duration": 2, "playOnStart": true, "events": [{}]}}],
            "children": [{{"name": "hero", "components": [{{"class": "Speaker"}}]}}, {{"name": "shot", "active": false}}]
        }})",
                                            events));
        cutscene = root->Get<Cutscene>();
        // Set before any frame is stepped, so no finish can be missed.
        cutscene->onFinished = [this] { ++finishes; };
        hero = root->GetInChildren<Speaker>();
    }
    static std::string Line(float time, std::string_view words) {
        return fmt::format(R"({{"time": {}, "target": "hero", "message": "Say", "argument": "{}"}})", time, words);
    }

    Ref<Cutscene> cutscene;
    Ref<Speaker> hero;
    int finishes = 0;
};

TEST_F(Movie, EventsHappenOnceAndInOrderUntilTheEnd) {
    // Listed out of order on purpose; events happen by time.
    Load(Line(3, "d") + "," + Line(1.01F, "c") + "," + Line(0, "a") + "," + Line(1, "b") +
         R"(, {"time": 1, "target": "shot", "active": true})");
    StepSeconds(0.9F);
    EXPECT_EQ(hero->said, "a");
    // One long frame goes from 0.9 to 1.2 and passes both 1 and 1.01, so "b" and "c" must come in
    // that order within it.
    StepFrames(1, 0.3F);
    EXPECT_EQ(hero->said, "abc");
    EXPECT_TRUE(cutscene->Object().Require("shot")->IsActive());
    cutscene->Play();
    StepSeconds(1.5F);
    // 2.7 s have passed, but the event at 3 keeps the cutscene running past its duration of 2.
    EXPECT_EQ(finishes, 0) << "an event lies beyond the duration";
    StepSeconds(5);
    EXPECT_EQ(hero->said, "abcd");
    EXPECT_EQ(finishes, 1);
}

TEST_F(Movie, AnEventThatPausesHoldsBackTheRestAndFreezesOnlyItsTree) {
    Load(R"({"time": 1, "target": "/", "message": "Pause"},)" + Line(1, "a"));
    const auto bystander = SceneObject::Create("bystander")->Add<Speaker>();
    StepSeconds(5);
    // The clock stops at the event's own time, and the word at the same time, listed after it, has
    // to wait.
    EXPECT_EQ(cutscene->RunningTime(), 1);
    EXPECT_EQ(hero->said, "");
    // One second at 30 frames a second; the bystander belongs to another tree and gets all 150.
    // Two more seconds after Play() bring the hero to 90.
    EXPECT_NEAR(hero->animatedFrames, 30, 1);
    EXPECT_EQ(bystander->animatedFrames, 150);

    cutscene->Play();
    StepSeconds(2);
    EXPECT_EQ(hero->said, "a");
    EXPECT_NEAR(hero->animatedFrames, 90, 1);
    EXPECT_EQ(finishes, 1);
}

TEST_F(Movie, StoppingRewindsWithoutFinishing) {
    Load(Line(0, "a") + R"(, {"time": 1, "target": "/", "message": "Stop"},)" + Line(1, "b"));
    StepSeconds(3);
    // Pausing a stopped cutscene does nothing, so Play() starts from the beginning and "a" is said
    // again.
    cutscene->Pause();
    EXPECT_FALSE(cutscene->IsPlaying() || cutscene->IsPaused());
    cutscene->Play();
    StepSeconds(3);
    EXPECT_EQ(hero->said, "aa");
    EXPECT_EQ(finishes, 0);
}

TEST_F(Movie, TargetsAndTheCutsceneItselfMayBeDestroyed) {
    Load(R"({"target": "shot", "active": true}, {"target": "hero", "message": "Vanish"},)" + Line(0, "a"));
    // One target is gone before its event comes, and the next event removes the cutscene itself.
    cutscene->Object().Require("shot")->DestroyNow();
    StepSeconds(3);
    EXPECT_FALSE(cutscene);
    EXPECT_EQ(finishes, 0);
}

}  // namespace
}  // namespace lantern
