/*
 * Joins coroutines to the run that steps them. Awaiting a task passes the run down to it and
 * resumes it at once; when it ends, control returns to the coroutine that awaited it. Awaiting a
 * wait instead leaves the innermost coroutine and its condition with the run, which resumes it in
 * a later frame.
 */
#include "platform/engine/tasks/task.h"

#include "platform/engine/scene/time.h"
#include "platform/engine/tasks/task_runner.h"

namespace lantern {
namespace {

/// Keeps the rounding of summed frame times from costing a whole frame.
constexpr double timeTolerance = 1e-6;

Wait ForTime(double (*now)(), float seconds) {
    return {false, [now, end = now() + seconds - timeTolerance] { return now() >= end; }};
}

}  // namespace

std::coroutine_handle<> Task::promise_type::ReturnToCaller::await_suspend(Handle ended) noexcept {
    const promise_type& promise = ended.promise();
    // A run stopped during this step must not go on into the caller. The no-op coroutine gives
    // control back to `TaskRun::Step`, which then cleans up.
    if (promise.caller && !promise.run->HasEnded()) return promise.caller;
    return std::noop_coroutine();
}

Task::Handle Task::await_suspend(Handle caller) {
    handle_.promise().run = caller.promise().run;
    handle_.promise().caller = caller;
    return handle_;
}

void Task::await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

void Wait::await_suspend(Task::Handle waiter) {
    waiter.promise().run->Suspend(waiter, std::move(isOver_));
}

Wait NextFrame() {
    return {false, [] { return true; }};
}

Wait Seconds(float seconds) {
    return ForTime(Time::Now, seconds);
}

Wait UnscaledSeconds(float seconds) {
    return ForTime(Time::UnscaledNow, seconds);
}

Wait Until(std::function<bool()> condition) {
    // Asked before the move below empties `condition`.
    const bool holds = condition();
    return {holds, std::move(condition)};
}

bool TaskHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && !run->HasEnded();
}

void TaskHandle::Stop() const {
    if (const auto run = run_.lock()) run->Stop();
}

Wait TaskHandle::operator co_await() const {
    return Until([task = *this] { return !task.IsRunning(); });
}

}  // namespace lantern
