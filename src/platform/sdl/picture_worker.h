#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/raster/sprite_cache.h"
#include "platform/sdl/picture_painter.h"

namespace we {

/// Paints pictures on a thread of its own, so that a large one, or many at once, do not hold up a frame. It has its
/// own font for the emoji, and shares nothing with the main thread but the picture table, which it only reads.
class picture_worker {
public:
    explicit picture_worker(const picture_table& pictures);
    ~picture_worker();
    picture_worker(const picture_worker&) = delete;
    picture_worker& operator=(const picture_worker&) = delete;

    /// Paints these, in this order, in place of those asked for before and not yet begun. It skips any that it is
    /// painting or has finished.
    void want(std::vector<sprite_key> keys);
    /// What was finished since the last call.
    std::vector<std::pair<sprite_key, sprite>> take_finished();

private:
    void run(const std::stop_token& stop);

    font_set fonts_{font_set::faces::emoji};
    picture_painter painter_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<sprite_key> wanted_;  ///< the next last
    std::optional<sprite_key> painting_;
    std::vector<std::pair<sprite_key, sprite>> finished_;
    std::jthread thread_;  ///< last, so that it starts when the rest is ready and stops before the rest goes
};

}  // namespace we
