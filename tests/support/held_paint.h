#pragma once

#include <atomic>
#include <condition_variable>
#include <latch>
#include <mutex>
#include <stop_token>

#include "platform/sdl/paint_worker.h"

namespace we::test {

/// Holds a paint worker inside the first sprite that it begins until it is told to stop, and counts the sprites that
/// it begins: what stopping does to a worker at work, whatever the speed of either thread.
class held_paint {
public:
    /// The worker's watch, which must not outlive this.
    paint_worker::begin_watch watch() {
        return [this](const std::stop_token& stop) {
            if (begun_++ > 0) return;
            held_.count_down();
            std::mutex none;
            std::unique_lock lock(none);
            std::condition_variable_any().wait(lock, stop, [] { return false; });
        };
    }

    bool held() const { return held_.try_wait(); }
    void await_held() const { held_.wait(); }
    int begun() const { return begun_; }

private:
    std::atomic<int> begun_ = 0;
    std::latch held_{1};
};

}  // namespace we::test
