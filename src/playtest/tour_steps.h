#pragma once

#include <functional>
#include <string>

#include "playtest/driver.h"

namespace we {

struct tour_step {
    /// Taps the target and settles.
    tour_step(const char* target);
    explicit tour_step(std::function<void(driver&)> action) : take(std::move(action)) {}

    std::function<void(driver&)> take;
};

/// The words that the tour's route is written in. Each step settles, unless it says otherwise.
namespace tour_steps {

// What a player does.
tour_step settle();
tour_step back();
tour_step to_menu();
tour_step scroll(float distance);
/// Taps, and stops that long into whatever follows.
tour_step glimpse(const char* target, seconds after);
/// Plays the level to its end.
tour_step solve();
/// That many right taps.
tour_step moves(int count);
/// Right taps until that many rows have been solved, and one more.
tour_step solve_rows(int count);
/// Right taps until only the last row is left.
tour_step fill_shelves();
/// Taps wrong parts until the row is refused.
tour_step wrong_row();

// Shortcuts to what would take long to reach, and to what no menu leads to.
/// Stores that many levels of a pack or mode list as solved.
tour_step solved(const char* pack_code, int levels);
tour_step skip_tutorials();
/// Packs open one after the other, as they do without `all_packs_unlocked`.
tour_step packs_in_order();
tour_step get_rich();
/// As many coins and gems as the wallet holds, the longest amounts that the top bar shows.
tour_step richest();
/// `level` is the asset's name without its language.
tour_step open(const char* screen, const char* level);
/// The last level of a pack is its fullest.
tour_step open_last(const char* screen, const char* pack_code);
/// Shows a list in place of the screen showing.
tour_step show_list(const char* screen);
tour_step message(const char* key);
/// Opens that reward for the selected pack.
tour_step pack_finished(const char* reward_key);
/// Stops while the gems' badge shows.
tour_step fly_gems(int amount);

}  // namespace tour_steps
}  // namespace we
