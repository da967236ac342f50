/*
 * Tells whether today's gift is still open and works out its coins, with a stored flag for each
 * day against giving it twice. give_a_gift has to learn the date before take can succeed.
 */
#include "navigation/daily_gift.h"

#include "base/log.h"
#include "services/game_services.h"

namespace we {

bool daily_gift::give_a_gift() {
    const date_time now = services_.clock.get_date_time();
    log_info("world time: {}", to_text(now));
    // The default year counts as no answer from the clock, so the last known day stays.
    if (now.year != date_time{}.year) today_ = now;
    if (!can_be_taken()) return false;

    const auto first_day = services_.keys.gift_in_first();
    if (!first_day.get()) return true;
    // The first day is marked as given without an offer, so gifts begin on a later day.
    first_day.set(false);
    services_.keys.gift_is_given(*today_).set(true);
    return false;
}

bool daily_gift::can_be_taken() const {
    return today_ && !services_.keys.gift_is_given(*today_).get();
}

int daily_gift::take() {
    constexpr int coins_per_coefficient = 10;
    const remote_values& remote = services_.remote;
    // Throws if no day is known yet. A coefficient of 3 gives 30 coins.
    services_.keys.gift_is_given(today_.value()).set(true);
    return coins_per_coefficient *
           services_.random.range(remote.minimum_daily_gift_coefficient, remote.maximum_daily_gift_coefficient);
}

}  // namespace we
