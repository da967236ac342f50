#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/date.h"
#include "games/common/booked_reward.h"
#include "games/common/hint_bar.h"
#include "games/common/level_titles.h"
#include "games/common/row_play.h"
#include "games/single/equation_rules.h"
#include "services/keys.h"
#include "services/remote_values.h"

namespace we {

/// What a screen with one equation is drawn with. Each has only some of the optional ones.
struct equation_objects {
    node screen;  ///< hidden when the level is left
    level_titles titles;
    status_texts status;
    board_objects board;
    hint_buttons hints;

    // Optional.
    node title_pack_name_2;               ///< a bonus level's reward, or the date once its puzzle is solved
    node reward;                          ///< the daily puzzle's badge, with a "Text"
    node parts_for_word_equation_fake_2;  ///< where the offered parts slide in from
};

/// One showing of a level, as a profile's steps see it.
struct level_in_play {
    game_services& services;
    const equation_objects& objects;
    const row_play& play;
    status_line& status;

    std::string asset_name;
    std::shared_ptr<level_> level__;
    date_time today;  ///< when it was opened
    bool in_tutorial = false;
    float playing_time = 0;

    /// Not of a daily puzzle.
    int level_number() const;
};

/// How high the grid of a `fixed` equation may be, by the number of offered parts.
struct grid_heights {
    float usual = 0;
    float of_15 = 0;
    float of_20 = 0;

    float for_parts(int parts) const { return parts == 20 ? of_20 : parts == 15 ? of_15 : usual; }
};

/// Everything in which the screens with one equation differ.
struct equation_profile {
    equation_form form = equation_form::fixed;
    yeh_form yeh = yeh_form::farsi;
    grid_heights grid_height;
    float empty_opacity = 0.51f;
    color pointer_tint = pointer_green;
    int remote_values::*remove_squares_amount = nullptr;
    bool word_levels_have_own_hint_message = false;

    // The steps of a level, in order. Those with a default may be left out.
    /// An asset's name or resource path. The default is the level that a list has handed over.
    std::string (*pick_level)(const level_in_play&) = level_from_list;
    level_state_keys (*state_keys)(const level_in_play&) = nullptr;
    /// Writes the titles and reports the opening.
    void (*open)(const level_in_play&) = nullptr;
    bool (*is_guided)(const level_in_play&) = never;
    /// Asked three seconds in.
    bool (*rating_is_due)(const level_in_play&) = never;
    /// The row is right: stores the progress and the reward flags, and says so. Returns the message of the reward
    /// popup, or nothing, for the screen to book.
    std::string_view (*record)(const level_in_play&) = nullptr;
    /// After the celebration: shows the reward, then the way out and the adverts.
    void (*conclude)(const level_in_play&, booked_reward& reward) = nullptr;
    /// Leaves the level unfinished.
    void (*leave)(const level_in_play&) = return_to_list;

    static std::string level_from_list(const level_in_play& game);
    static bool never(const level_in_play&) { return false; }
    static void return_to_list(const level_in_play& game);
};

extern const equation_profile game_controller_word_equation;
extern const equation_profile game_controller_word_equation_master;
extern const equation_profile game_controller_word_equation_daily;
extern const equation_profile game_controller_word_equation_bonus;
extern const equation_profile game_controller_word_equation_pro;

}  // namespace we
