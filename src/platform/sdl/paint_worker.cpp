#include "platform/sdl/paint_worker.h"

#include <algorithm>

#include "base/log.h"
#include "platform/sdl/picture_painter.h"

namespace we {

paint_worker::paint_worker(paint_function paint, std::function<void()> finished)
    : paint_(std::move(paint)),
      finished_call_(std::move(finished)),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

paint_worker::~paint_worker() {
    thread_.request_stop();
    thread_.join();
}

void paint_worker::want(std::vector<sprite_key> keys) {
    std::ranges::reverse(keys);
    {
        const std::scoped_lock lock(mutex_);
        std::erase_if(keys, [this](const sprite_key& key) {
            return key == painting_ || std::ranges::count(finished_, key, &decltype(finished_)::value_type::first) > 0;
        });
        wanted_ = std::move(keys);
    }
    wake_.notify_one();
}

std::vector<std::pair<sprite_key, sprite>> paint_worker::take_finished() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(finished_, {});
}

void paint_worker::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The wait answers whether work is waiting even once a stop is requested, and then the queue is left as it is.
    while (wake_.wait(lock, stop, [this] { return !wanted_.empty(); }) && !stop.stop_requested()) {
        const sprite_key& key = painting_.emplace(std::move(wanted_.back()));
        wanted_.pop_back();
        lock.unlock();
        sprite painted = paint_safely(key);
        lock.lock();
        finished_.emplace_back(key, std::move(painted));
        painting_.reset();
        lock.unlock();
        finished_call_();
        lock.lock();
    }
}

sprite paint_worker::paint_safely(const sprite_key& key) const {
    try {
        return paint_(key);
    } catch (const std::exception& failure) {
        log_error("a sprite cannot be painted: {}", failure.what());
        return paint_placeholder(pixel_size(key), key.density);
    }
}

}  // namespace we
