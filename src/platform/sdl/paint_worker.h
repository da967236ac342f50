#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

#include "platform/raster/sprite_cache.h"
#include "platform/sdl/font_set.h"

namespace we {

/// Paints sprites on a thread of its own: those that a frame may show stretched or as a draft meanwhile, and, together
/// with the thread that waits for them, those that a frame needs at once. Its painting function is made on the main
/// thread with fonts of its own, and is destroyed there once the thread has ended. The thread shares with the main
/// thread the picture table, which both only read, the log, the record of pictures reported as bad, and SDL_ttf's
/// FreeType library, which is why no font may be opened or closed while a worker runs (`font_set` refuses to).
class paint_worker {
public:
    using paint_function = std::function<sprite(const sprite_key&)>;
    /// Told on the worker's thread, outside its lock, as it begins each sprite it was asked for, with what tells it to
    /// stop: a test may hold it there to see what stopping does to a worker at work.
    using begin_watch = std::function<void(const std::stop_token&)>;

    explicit paint_worker(paint_function paint, begin_watch watch = {});
    /// Stops at once: what is queued is dropped, and only the sprite being painted is finished.
    ~paint_worker();
    paint_worker(const paint_worker&) = delete;
    paint_worker& operator=(const paint_worker&) = delete;

    /// Paints these, in this order, in place of those asked for before and not yet begun. It skips any that it is
    /// painting or has finished.
    void want(std::vector<sprite_key> keys);
    /// What was finished since the last call.
    std::vector<std::pair<sprite_key, sprite>> take_finished();
    /// Paints these at once, in the caller's thread with `paint` and in the worker's, before anything it was asked
    /// for, and returns them in order once all are done. On either thread, a painting that fails gives a placeholder.
    std::vector<sprite> paint_together(const std::vector<sprite_key>& keys, const paint_function& paint);
    /// Waits until it has no sprite in hand or waiting, which it tells as it finishes each.
    void wait_until_idle();

private:
    /// What `paint_together` shares with the worker.
    struct shared_batch {
        const std::vector<sprite_key>* keys = nullptr;
        std::vector<sprite>* results = nullptr;
        std::size_t next = 0;
        int worker_busy = 0;
        bool open() const { return keys && next < keys->size(); }
    };

    void run(const std::stop_token& stop);

    paint_function paint_;
    begin_watch watch_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<sprite_key> wanted_;  ///< the next last
    std::optional<sprite_key> painting_;
    std::vector<std::pair<sprite_key, sprite>> finished_;
    std::condition_variable idle_;
    shared_batch batch_;
    std::condition_variable batch_done_;
    /// Counts the thread as running from before it starts until after it is joined.
    font_set::worker_running running_;
    /// SDL keeps one record of each pixel format for all surfaces, made by whichever thread first needs it. Those of
    /// the fonts and pictures are made before the thread starts.
    struct pixel_formats;
    std::unique_ptr<pixel_formats> formats_;
    /// Last, so that it starts when the rest is ready.
    std::jthread thread_;
};

/// Paints, or, when painting fails in any way, logs it and returns a placeholder of the key's size: a sprite that
/// cannot be painted does not end the game, whichever thread paints it.
sprite paint_safely(const paint_worker::paint_function& paint, const sprite_key& key);

}  // namespace we
