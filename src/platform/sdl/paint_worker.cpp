/*
 * Paints sprites on a thread of its own, from a queue that can be replaced at will, and lets a
 * calling thread share a batch with it. Queued keys go from `wanted_` through `painting_` to
 * `finished_`, where they wait to be collected; a batch goes before the queue and hands out its
 * keys to both threads by a common index. One mutex guards this state and is released while a
 * sprite is painted.
 */
#include "platform/sdl/paint_worker.h"

#include <algorithm>

#include "base/log.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/picture_painter.h"

namespace we {

// SDL shares one counted SDL_PixelFormat for each layout. The references held here keep these
// alive, so surfaces made and freed on two threads do not create or destroy them.
struct paint_worker::pixel_formats {
    pixel_formats() {
        for (const auto format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB24,
                                  SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888}) {
            kept.emplace_back(SDL_AllocFormat(format));
        }
    }
    std::vector<handle<SDL_PixelFormat, SDL_FreeFormat>> kept;
};

paint_worker::paint_worker(paint_function paint, begin_watch watch)
    : paint_(std::move(paint)),
      watch_(std::move(watch)),
      formats_(std::make_unique<pixel_formats>()),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

paint_worker::~paint_worker() {
    thread_.request_stop();
    thread_.join();
}

// The list replaces the old queue, most wanted first. It is reversed because run() takes from the
// back.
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

void paint_worker::wait_until_idle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !painting_ && wanted_.empty(); });
}

std::vector<std::pair<sprite_key, sprite>> paint_worker::take_finished() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(finished_, {});
}

std::vector<sprite> paint_worker::paint_together(const std::vector<sprite_key>& keys, const paint_function& paint) {
    std::vector<sprite> results(keys.size());
    std::unique_lock lock(mutex_);
    batch_ = {&keys, &results};
    wake_.notify_one();
    while (batch_.open()) {
        const std::size_t at = batch_.next++;
        lock.unlock();
        // Written without the lock, as each index is handed out only once.
        results[at] = paint_safely(paint, keys[at]);
        lock.lock();
    }
    // The worker may still be painting one of them into `results`.
    batch_done_.wait(lock, [this] { return batch_.worker_busy == 0; });
    batch_ = {};
    return results;
}

void paint_worker::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The wait answers whether work is waiting even once a stop is requested, and then the queue is left as it is.
    const auto has_work = [this] { return batch_.open() || !wanted_.empty(); };
    while (wake_.wait(lock, stop, has_work) && !stop.stop_requested()) {
        if (batch_.open()) {
            const sprite_key& key = (*batch_.keys)[batch_.next];
            sprite& result = (*batch_.results)[batch_.next++];
            // Counted before unlocking, so that paint_together, whose vectors these references
            // point into, does not return while one is being painted.
            ++batch_.worker_busy;
            lock.unlock();
            sprite painted = paint_safely(paint_, key);
            lock.lock();
            result = std::move(painted);
            --batch_.worker_busy;
            batch_done_.notify_one();
            continue;
        }
        const sprite_key& key = painting_.emplace(std::move(wanted_.back()));
        wanted_.pop_back();
        lock.unlock();
        if (watch_) watch_(stop);
        sprite painted = paint_safely(paint_, key);
        lock.lock();
        // `key` refers into `painting_`, so it has to be stored before the reset below.
        finished_.emplace_back(key, std::move(painted));
        painting_.reset();
        idle_.notify_all();
    }
}

// An exception leaving the worker's thread would end the program. The placeholder also gives a
// failed key a result like any other, so it counts as finished.
sprite paint_safely(const paint_worker::paint_function& paint, const sprite_key& key) {
    try {
        return paint(key);
    } catch (const std::exception& failure) {
        log_error("a sprite cannot be painted: {}", failure.what());
    } catch (...) {
        log_error("a sprite cannot be painted, for a reason unknown");
    }
    return paint_placeholder(pixel_size(key), key.density);
}

}  // namespace we
