#include "games/common/rate_prompt.h"

#include "services/game_services.h"

namespace we {

routine show_rate_message(game_services* services, std::function<bool()> is_due) {
    co_await delay(3s);
    if (services->keys.rated().get() || !is_due()) co_return;
    services->context.games.set_playing(false);
    services->context.navigation->show_message_("rate");
}

bool rating_is_due_by_time(const game_services& services) {
    return services.ads.review_time > services.remote.minimum_time_between_rates;
}

bool rating_is_due_by_chance(game_services& services, int progress) {
    constexpr float seconds_between_prompts = 120;
    return progress > services.remote.minimum_pass_levels_for_rate &&
           services.random.fraction() < services.remote.rate_chance &&
           services.ads.review_time > seconds_between_prompts;
}

}  // namespace we
