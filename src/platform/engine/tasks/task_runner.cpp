/*
 * Drives each started task from frame to frame. A step asks the stored condition, resumes the
 * waiting coroutine and lets it run until it suspends again, ends or fails. Ended runs stay in the
 * list until the next `TaskRunner::Step` erases them, so indices hold while tasks stop one
 * another.
 */
#include "platform/engine/tasks/task_runner.h"

#include "base/log.h"
#include "platform/engine/scene/time.h"

namespace lantern {

TaskRun::TaskRun(Task task, const void* host, std::string_view hostName)
    : task_(std::move(task)), host_(host), hostName_(hostName), waiter_(task_->handle_) {
    waiter_.promise().run = this;
}

void TaskRun::Step() {
    // A task that suspends in frame 10 is not stepped again in frame 10; the initial -1 lets the
    // first step through.
    if (ended_ || suspendedInFrame_ == Time::FrameCount()) return;
    stepping_ = true;
    const bool succeeded = Guarded(hostName_, [&] {
        // The condition may itself stop this run, so `ended_` is read after it.
        if ((isOver_ && !isOver_()) || ended_) return;
        waiter_.resume();
        task_->await_resume();
    });
    stepping_ = false;
    if (!succeeded || ended_ || task_->handle_.done()) Stop();
}

void TaskRun::Suspend(Task::Handle waiter, std::function<bool()> isOver) {
    waiter_ = waiter;
    isOver_ = std::move(isOver);
    suspendedInFrame_ = Time::FrameCount();
}

void TaskRun::Stop() {
    ended_ = true;
    if (stepping_) return;  // its frames are on the stack; `Step` comes back here
    isOver_ = nullptr;
    const auto dying = std::move(task_);  // its locals' destructors may stop this run again
    task_.reset();
}

TaskHandle TaskRunner::Start(Task task, const void* host, std::string_view hostName) {
    const auto run = std::make_shared<TaskRun>(std::move(task), host, hostName);
    runs_.push_back(run);
    run->Step();
    return TaskHandle(run);
}

void TaskRunner::StopAllOf(const void* host) {
    for (size_t i = 0, count = runs_.size(); i < count; ++i) {
        if (runs_[i]->Host() == host) runs_[i]->Stop();
    }
}

void TaskRunner::Step() {
    // The count is fixed first: a task started meanwhile has had its first step in `Start`.
    // Indices survive the vector's growth, where iterators would not.
    for (size_t i = 0, count = runs_.size(); i < count; ++i) runs_[i]->Step();
    std::erase_if(runs_, [](const auto& run) { return run->HasEnded(); });
}

}  // namespace lantern
