/*
 * Runs coroutine tasks on a host component and checks when they resume, how they end and where
 * their errors go. Each task appends to a shared string as it passes a point, so the string shows
 * both the order and what was never reached.
 */
#include "platform/engine/scene/register_component.h"
#include "support/base/errors.h"
#include "support/engine/frames.h"

namespace lantern {
namespace {

struct TaskHost : Component {};
BOOST_DESCRIBE_STRUCT(TaskHost, (Component), ())
REGISTER_COMPONENT(TaskHost);

class Tasks : public testing::Test {
protected:
    Task Note(std::string word, float after) {
        co_await Seconds(after);
        notes += word;
    }
    Task Nest(TaskHandle other) {
        notes += "a";
        co_await NextFrame();
        co_await Note("b", 0.1F);
        co_await other;
        notes += "d";
    }
    // The action is taken by value so that the coroutine keeps its own copy while it is suspended.
    Task Do(std::function<void()> action) {
        co_await NextFrame();
        action();
        notes += "acted ";
    }
    Task DoThenGoOn(std::function<void()> action) {
        co_await Do(action);
        notes += "went on";
    }

    std::string notes;
    Ref<TaskHost> host = SceneObject::Create("host")->Add<TaskHost>();
};

TEST_F(Tasks, WaitForFramesSecondsAndEachOther) {
    const TaskHandle task = host->StartTask(Nest(host->StartTask(Note("c", 1))));
    EXPECT_EQ(notes, "a");
    // Nest resumes in frame 1 and then waits 0.1 seconds, which is 3 more frames, so "b" comes in
    // frame 4. The other task ends after 30 frames, and "d" follows in that same frame.
    StepFrames(3);
    EXPECT_EQ(notes, "a");
    StepFrames();
    EXPECT_EQ(notes, "ab");
    StepFrames(26);
    EXPECT_EQ(notes, "abcd");
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(Tasks, CanBeEndedFromInside) {
    // Destroying the host comes last because the rounds before it still need the host.
    const std::function<void()> endings[] = {
        [&] { host->StopAllTasks(); },
        [&] { host->Object().SetActive(false); },
        [&] { host->Object().DestroyNow(); },
    };
    for (const auto& ending : endings) {
        notes.clear();
        host->Object().SetActive(true);
        host->StartTask(DoThenGoOn(ending));
        host->StartTask(Note("sibling", 0));
        StepFrames(3);
        // The acting task finishes its current stretch, but neither the task awaiting it nor the
        // sibling resumes.
        EXPECT_EQ(notes, "acted ");
    }
}

TEST_F(Tasks, AnErrorEndsTheWholeChainAndIsLogged) {
    const LogCapture log;
    host->StartTask(DoThenGoOn([] { throw Error("no row"); }));
    StepFrames(2);
    EXPECT_EQ(notes, "");
    EXPECT_THAT(log.errors, testing::ElementsAre("TaskHost: no row"));
}

}  // namespace
}  // namespace lantern
