#pragma once

#include <optional>

#include "base/date.h"

namespace we {

struct game_services;

/// One gift a day by the world clock, from the second day on.
class daily_gift {
public:
    explicit daily_gift(game_services& services) : services_(services) {}

    /// Whether today's gift is due. The first day on which the date is known is used up without one.
    bool give_a_gift();
    bool can_be_taken() const;
    /// Marks today's gift as taken and returns its coins.
    int take();

private:
    game_services& services_;
    std::optional<date_time> today_;
};

}  // namespace we
