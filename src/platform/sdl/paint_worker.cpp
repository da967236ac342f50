#include "platform/sdl/paint_worker.h"

#include <algorithm>

namespace we {

paint_worker::paint_worker(const picture_table& pictures)
    : painter_(pictures), thread_([this](const std::stop_token& stop) { run(stop); }) {}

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
    while (wake_.wait(lock, stop, [this] { return !wanted_.empty(); })) {
        const sprite_key& key = painting_.emplace(std::move(wanted_.back()));
        wanted_.pop_back();
        lock.unlock();
        sprite painted = painter_.paint(key);
        lock.lock();
        finished_.emplace_back(key, std::move(painted));
        painting_.reset();
    }
}

}  // namespace we
