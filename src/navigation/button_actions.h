#pragma once

#include "navigation/navigator.h"

// The named actions of `do_button`. None tests the balance: whoever starts one that charges has done that.
namespace we {

void start_action(navigator& nav, std::string_view action, node button);

// Each returns nothing for an action that is not its own.

/// Popups, gates, answers and exit.
std::optional<routine> menu_action(navigator& nav, std::string_view action, node button);
/// Hints, videos, unlocks, the pack pass and the gift.
std::optional<routine> paid_action(navigator& nav, std::string_view action, node button);

struct price {
    currency paid_in = currency::coins;
    int amount = 0;
};

/// What that action would charge now; nothing for most.
price price_of(const navigator& nav, std::string_view action);

}  // namespace we
