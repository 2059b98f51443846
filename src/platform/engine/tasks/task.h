#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace lantern {

class TaskRun;

/// A resumable task. It does nothing until `Component::StartTask` starts it or another task awaits it; its first
/// step then runs inside that call. An error ends it and reaches the task that awaits it, or else the log.
///
/// Take parameters by value, and write a function or method, never a lambda that captures: the task outlives the call.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        TaskRun* run = nullptr;
        Handle caller;
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle ended) noexcept;
        };

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class TaskRun;

    explicit Task(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What a task awaits to let frames pass. Make one with the functions below.
class [[nodiscard]] Wait {
public:
    Wait(bool overAlready, std::function<bool()> isOver) : overAlready_(overAlready), isOver_(std::move(isOver)) {}

    bool await_ready() const { return overAlready_; }
    void await_suspend(Task::Handle waiter);
    void await_resume() const {}

private:
    bool overAlready_;
    std::function<bool()> isOver_;
};

Wait NextFrame();
/// Scaled time, and at least until the next frame.
Wait Seconds(float seconds);
/// Whatever the time scale, and at least until the next frame.
Wait UnscaledSeconds(float seconds);
/// Asks at once, and then once a frame.
Wait Until(std::function<bool()> condition);

/// A started task. Awaiting it waits until it has ended, in whatever way.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;
    /// A task that stops itself goes on to its next wait, and ends there.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<TaskRun> run_;
};

}  // namespace lantern
