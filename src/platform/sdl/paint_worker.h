#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/raster/sprite_cache.h"
#include "platform/sdl/sprite_painter.h"

namespace we {

/// Paints pictures and labels on a thread of its own, so that a large picture, or many sprites at once, do not hold up
/// a frame. It has its own fonts, and shares nothing with the main thread but the picture table, which both only read.
class paint_worker {
public:
    explicit paint_worker(const picture_table& pictures);

    /// Paints these, in this order, in place of those asked for before and not yet begun. It skips any that it is
    /// painting or has finished.
    void want(std::vector<sprite_key> keys);
    /// What was finished since the last call.
    std::vector<std::pair<sprite_key, sprite>> take_finished();

private:
    void run(const std::stop_token& stop);

    sprite_painter painter_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<sprite_key> wanted_;  ///< the next last
    std::optional<sprite_key> painting_;
    std::vector<std::pair<sprite_key, sprite>> finished_;
    /// Last, so that it starts when the rest is ready, and is stopped and joined before the rest goes.
    std::jthread thread_;
};

}  // namespace we
