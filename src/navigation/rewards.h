#pragma once

#include "navigation/navigator.h"

// A game screen pays nothing itself. It promises a reward as it is won, then opens the reward popup, whose closing
// flies the coins to the balance, once for each promise.
namespace we {

/// Books the coins of the reward that the key's popup will show. A key that is not a reward's is a fault.
void promise_reward(navigator& nav, std::string_view key);

// Both return nothing for a key that is not theirs.
std::optional<routine> reward_opening(navigator& nav, std::string_view key);
std::optional<routine> reward_closing(navigator& nav, std::string_view key);

/// Closes a reward popup with the key that opened it, and stays on the list.
void claim_and_stay(navigator& nav, node popup);
/// The popup's own button: the same, but it goes on to the next level if the popup offers that.
void claim_by_button(navigator& nav, node popup);

}  // namespace we
