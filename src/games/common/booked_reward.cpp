/*
 * Holds one reward message between the win, when navigation is promised it, and the popup, which
 * empties it so that a second call shows nothing.
 */
#include "games/common/booked_reward.h"

#include <utility>

#include "services/game_services.h"

namespace we {

void booked_reward::book(std::string_view message) {
    if (message.empty()) return;
    message_ = message;
    services_.context.navigation->promise_reward(std::string(message));
}

void booked_reward::show() {
    if (message_.empty()) return;
    services_.context.navigation->show_message_(std::string(std::exchange(message_, {})));
}

}  // namespace we
