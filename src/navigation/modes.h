#pragma once

#include "navigation/navigator.h"

// Choosing a mode in the menu or a game type on its screen, and buying a mode with gems.
namespace we {

/// Nothing for an action that chooses neither.
std::optional<routine> mode_action(navigator& nav, std::string_view action, node button);

// `mode` is a value of `game_mode_for_unlock`.

/// In gems; 0 for a mode that is already unlocked or is not for sale.
int unlock_price(const navigator& nav, std::string_view mode);
/// Ready for a label; empty for a mode that is not for sale.
std::string unlock_label(const navigator& nav, std::string_view mode);
/// The price has been paid: records that and enters the mode.
void unlock_mode(navigator& nav, std::string_view mode);

}  // namespace we
