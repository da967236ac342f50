#pragma once

#include <optional>

#include "platform/device.h"
#include "platform/world_time.h"

namespace we {

/// The date for the daily gift, which setting the device's clock should not earn. It asks once, when it is made.
class world_clock {
public:
    world_clock(world_time_source& source, const device& machine);
    world_clock(const world_clock&) = delete;
    world_clock& operator=(const world_clock&) = delete;

    /// The answer plus the time since the game started; year 1 until an answer has been read.
    date_time get_date_time() const;
    bool is_time_lodaed() const { return answer_.has_value(); }

private:
    void read(const world_time_answer& answer);

    const device& device_;
    std::optional<date_time> answer_;
};

}  // namespace we
