#include "engine/scheduler.h"

#include <algorithm>

namespace we {

std::coroutine_handle<> routine::await_suspend(handle caller) const noexcept {
    frame_.promise().run = caller.promise().run;
    frame_.promise().caller = caller;
    return frame_;
}

void routine::await_resume() const {
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void pause::await_suspend(routine::handle waiting) const noexcept {
    auto& run = *waiting.promise().run;
    run.waiting = waiting;
    run.wake_time = run.clock.now_ + duration.count();
    run.asleep_since_frame = run.clock.frame_;
    run.awaited = nullptr;
}

void until::await_suspend(routine::handle waiting) const {
    auto& run = *waiting.promise().run;
    run.waiting = waiting;
    run.wake_time = run.clock.now_;
    run.asleep_since_frame = run.clock.frame_;
    run.awaited = holds;
}

running_routine::running_routine(scheduler& its_clock, routine sequence, bool is_ambient)
    : clock(its_clock), outermost(std::move(sequence)), waiting(outermost.frame_), ambient(is_ambient) {
    outermost.frame_.promise().run = this;
}

void running_routine::stop() {
    stopped = true;
    if (!stepping && !over()) std::exchange(outermost.frame_, {}).destroy();
}

void running_routine::step() {
    const bool outer_step_is_ambient = std::exchange(clock.in_ambient_step_, ambient);
    stepping = true;
    waiting.resume();
    stepping = false;
    clock.in_ambient_step_ = outer_step_is_ambient;

    const auto failure = outermost.frame_.promise().failure;
    if (stopped || outermost.frame_.done()) stop();
    if (failure) std::rethrow_exception(failure);
}

bool running_routine::due() const {
    return !over() && asleep_since_frame < clock.frame_ && clock.reached(wake_time) && (!awaited || awaited());
}

bool scheduler::busy() const {
    return std::ranges::any_of(running_, [](const auto& run) { return !run->over() && !run->ambient; });
}

std::shared_ptr<running_routine> scheduler::adopt(routine sequence, bool ambient) {
    return running_.emplace_back(std::make_shared<running_routine>(*this, std::move(sequence), ambient));
}

void scheduler::advance(seconds elapsed) {
    last_frame_ = now_;
    now_ += elapsed.count();
    ++frame_;
}

std::optional<double> scheduler::next_due() const {
    std::optional<double> earliest;
    for (const auto& run : running_) {
        if (run->over() || (run->awaited && !run->awaited())) continue;
        const double due = std::max(run->wake_time, now_);
        earliest = std::min(earliest.value_or(due), due);
    }
    return earliest;
}

void scheduler::resume_due() {
    // By index: a step may start more routines, which then wait for the next frame.
    for (std::size_t index = 0; index < running_.size(); ++index) {
        auto& run = *running_[index];
        if (run.due()) run.step();
    }
    std::erase_if(running_, [](const auto& run) { return run->over(); });
}

}  // namespace we
