#pragma once

#include "navigation/navigator.h"

// Whole screens sliding in, and lists giving way to each other.
namespace we {

// Both return nothing for a key that is not theirs.
std::optional<routine> screen_opening(navigator& nav, std::string_view key);
std::optional<routine> screen_closing(navigator& nav, std::string_view key);

/// How long a screen takes to slide in.
constexpr seconds slide_time = 0.4s;

/// Whichever pack list or level list is showing slides out and is hidden, and then `next` is shown.
routine leave_list_for(navigator& nav, node next);
/// From the main menu or from a list, to which the daily screen will return.
routine enter_daily_puzzle(navigator& nav);

}  // namespace we
