#pragma once

#include <limits>
#include <string_view>

namespace we {

/// What a kind of stored whole number may be. A value outside is damaged: it is logged and the key reads as absent,
/// as a value that does not fit a whole number at all does in the store.
struct stored_range {
    std::string_view key_end;  ///< how every key of that kind ends
    int least;
    int most = std::numeric_limits<int>::max();
};

inline constexpr int any_number = std::numeric_limits<int>::min();

/// Every kind of whole number that the game stores but the cached remote values, which take what the settings take.
inline constexpr stored_range stored_ranges[] = {
    // A spend larger than a balance would leave it below zero, so a balance below zero is one.
    {"coins_amount", any_number},
    {"gems_amount", any_number},
    // Negative for a spend. The wallet checks it against the balance when it settles it.
    {"coins_in_flight", any_number},
    {"gems_in_flight", any_number},
    {"remained ads count for pass pack", 0},
    {"played_daily_puzlles_amount", 0},
    {"!current_serie_number", 1},
    {"!completed_topics", 0},
    {"!selected_pack", 1},
    {"!selected_tile_puzz_pack", 1},
    {"!selected_serie", 1},
    // A frontier below 1 reads as 1, as the lists show it, and moves on from there.
    {"current_pack_number", any_number},
    {"current_level_number", any_number},
    {"!amount_of_add_hints", 0},
    {"!amount_of_remove_hints", 0},
    {"!amount_of_pass_hints", 0},
    {"solved pic", 0},
    // Switches kept as 1 for true, which read as false for any other number.
    {"issoundon", any_number},
    {"rated", any_number},
    {"!gift_is_given", any_number},
    {"!is_used", any_number},
    {"started", any_number},
    {"!go_to_daily", any_number},
    {"!go_to_master", any_number},
    {"!pack_reward_is_given", any_number},
    {"!level_reward_is_given", any_number},
    {"!equation_is_answered", any_number},
    {"!level_new_start", any_number},
    {"!first_hinted_is_done", any_number},
};

/// The row of the kind of that key, or null.
const stored_range* range_of(std::string_view key);

}  // namespace we
