// A task that an operation started, as its script gets it: to ask about, to stop, or to wait on.

#include <functional>

#include "core/game_manager.h"
#include "platform/lua/binding.h"

namespace lantern {
namespace {

Task CallWhenEnded(TaskHandle task, std::function<void()> callback) {
    co_await task;
    callback();
}

}  // namespace

SCRIPT_BINDINGS(Tasks) {
    lua::Class<TaskHandle>(state)
        .Property("IsRunning", &TaskHandle::IsRunning)
        .Method("Stop", &TaskHandle::Stop)
        // Calls back at once for a task that has ended. The main behaviour waits, so the wait outlives the window.
        .Method("Wait", [](const TaskHandle& task, std::function<void()> callback) {
            GameManager::Instance().StartTask(CallWhenEnded(task, std::move(callback)));
        });
}

}  // namespace lantern
