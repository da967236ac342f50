#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine_scope.h"
#include "navigation/daily_gift.h"
#include "navigation/popup_animator.h"
#include "services/game_services.h"

namespace we {

/// How a table names a screen or a popup.
using screen_field = node screen_objects::*;

/// Which menu popups open again when the main menu comes back.
struct reopen_flags {
    bool clue = false;      ///< the modes popup
    bool equation = false;  ///< the word-equation popup over it
};

/// A reward popup that is open and has not paid yet.
struct unclaimed_reward {
    std::string_view key;  ///< the key that opened it
    bool offers_next = false;
    int coins = 0;  ///< promised in the wallet, so that they are paid even if the game ends first
};

/// The strips along bottom panels, whose colour is a remote switch.
struct bottom_panel_look {
    std::vector<node> down_bg;
    color orange;
    color blue;
};

/// What the tables behind `panel_controller` share: the services, the running routines and a little state.
class navigator {
public:
    navigator(game_services& all_services, node root);

    // A key that no table lists is ignored.
    void open(std::string_view key);
    void close(std::string_view key);
    /// Starts the routine. When it ends, the adverts are asked to keep loading.
    void run(routine sequence);

    /// Opens the gift popup if today's gift is due.
    void offer_gift();
    void colour_bottom_panels() const;

    game_services& services;
    navigation_context& context;
    screen_objects& screens;
    tweener& tweens;
    popup_animator animator{tweens};
    daily_gift gift{services};

    bottom_panel_look bottom_panels;
    reopen_flags reopen;
    std::map<std::string, unclaimed_reward> unclaimed;  ///< by the popup's name
    /// Coins that games have won and promised in the wallet, by the reward key whose popup is yet to show them.
    std::map<std::string, int, std::less<>> promised;
    bool unlock_popup_sells_mode = false;  ///< else a pack
    node daily_opened_from;                ///< a list; empty for the main menu
    bool exit_says_saved = false;          ///< what the exit popup last told

private:
    routine then_request_adverts(routine sequence);

    routine_scope routines_;
};

}  // namespace we
