/*
 * Waits for a quiet moment to ask for a rating, and holds two tests of whether one is due.
 * show_rate_message() waits first and tests afterwards, so `is_due` judges the state at the moment
 * of asking.
 */
#include "games/common/rate_prompt.h"

#include "services/game_services.h"

namespace we {
namespace {

/// A dialog, shop, notice or sheet that the player has yet to deal with.
bool something_is_open(const screen_objects& screens) {
    for (const node& layer : {screens.popup_layer, screens.overlay_layer}) {
        for (const node& popup : layer.children()) {
            if (popup.visible()) return true;
        }
    }
    return false;
}

}  // namespace

routine until_no_popup_is_open(const game_services* services) {
    while (something_is_open(services->context.screens)) co_await delay(0.5s);
}

// The pointer and `is_due` are used after the waits, so the services and whatever `is_due`
// captures must outlive the routine.
routine show_rate_message(game_services* services, std::function<bool()> is_due) {
    co_await delay(3s);
    co_await until_no_popup_is_open(services);
    if (services->keys.rated().get() || !is_due()) co_return;
    services->context.games.set_playing(false);
    services->context.navigation->show_message_("rate");
}

bool rating_is_due_by_time(const game_services& services) {
    return services.ads.review_time > services.remote.minimum_time_between_rates;
}

bool rating_is_due_by_chance(game_services& services, int progress) {
    constexpr float seconds_between_prompts = 120;
    // Progress has to exceed the minimum: with a minimum of 10, a progress of 10 fails, and no
    // random number is drawn.
    return progress > services.remote.minimum_pass_levels_for_rate &&
           services.random.fraction() < services.remote.rate_chance &&
           services.ads.review_time > seconds_between_prompts;
}

}  // namespace we
