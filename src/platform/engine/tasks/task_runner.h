#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/tasks/task.h"

namespace lantern {

/// One started task, with the chain of tasks that it awaits.
class TaskRun {
public:
    TaskRun(Task task, const void* host, std::string_view hostName);

    /// Runs the next step, if the wait is over.
    void Step();
    void Suspend(Task::Handle waiter, std::function<bool()> isOver);
    void Stop();
    bool HasEnded() const { return ended_; }
    const void* Host() const { return host_; }

private:
    std::optional<Task> task_;
    const void* host_;
    std::string_view hostName_;
    Task::Handle waiter_;
    std::function<bool()> isOver_;
    int64_t suspendedInFrame_ = -1;
    bool stepping_ = false;
    bool ended_ = false;
};

/// Steps the started tasks once a frame, in the order of their starts.
class TaskRunner {
public:
    /// `hostName` must outlive the task.
    TaskHandle Start(Task task, const void* host, std::string_view hostName);
    void StopAllOf(const void* host);
    void Step();

private:
    std::vector<std::shared_ptr<TaskRun>> runs_;
};

}  // namespace lantern
