#pragma once

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace we {

using seconds = std::chrono::duration<float>;
using namespace std::chrono_literals;

struct running_routine;

/// A timed sequence that reads top to bottom. It does nothing until a `routine_scope` starts it or another routine
/// awaits it. It outlives the call that made it, so it takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] routine {
public:
    struct promise_type;
    using handle = std::coroutine_handle<promise_type>;

    routine(routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    routine& operator=(routine&&) = delete;
    ~routine() {
        if (frame_) frame_.destroy();
    }

    /// `co_await other()` runs `other` to its end as a part of this routine.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(handle caller) const noexcept;
    void await_resume() const;

private:
    friend struct running_routine;
    explicit routine(handle frame) : frame_(frame) {}
    handle frame_;
};

struct routine::promise_type {
    struct return_to_caller : std::suspend_always {
        std::coroutine_handle<> await_suspend(handle finished) const noexcept { return finished.promise().caller; }
    };

    routine get_return_object() { return routine(handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    return_to_caller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    running_routine* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

/// Something to `co_await`. It lasts at least until the next frame.
struct pause {
    seconds duration{0};

    bool await_ready() const noexcept { return false; }
    void await_suspend(routine::handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

/// Ends at the first frame in which the condition holds. It asks for no frame of its own, so it is for what a frame or
/// the player changes, never for time: a wait on time is a `delay`.
struct until {
    std::function<bool()> holds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(routine::handle waiting) const;
    void await_resume() const noexcept {}
};

[[nodiscard]] inline pause delay(seconds duration) {
    return {duration};
}
[[nodiscard]] inline pause next_frame() {
    return {};
}

}  // namespace we
