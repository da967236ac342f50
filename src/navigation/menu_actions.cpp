/*
 * Turns the name of a pressed button into a routine and runs it. `start_action` asks the mode,
 * menu and paid tables in that order and runs the first routine that comes back; `menu_action`
 * searches its own tables the same way. Most routines begin with `press`, which holds the cover up
 * while the button pulses, and then open a popup, check a gate or leave for a list through the
 * navigator.
 */
#include "navigation/button_actions.h"
#include "navigation/modes.h"
#include "navigation/screen_switches.h"
#include "navigation/table.h"

namespace we {
namespace {

// Compared with the completed levels of "all": at 10 the daily puzzle button still opens the
// "after pack 3" notice, at 11 it goes on.
constexpr int mixed_levels_before_daily_puzzle = 11;
/// The topic whose progress opens the way from the master list to the topics.
constexpr std::string_view classified_gate_pack = "flags1";

// One row type serves both directions: `open_popup` passes `message` to `nav.open`, `answer_popup`
// passes it to `nav.close`.
struct popup_action {
    std::string_view key;
    std::string_view message;
    bool clicks = true;
};

constexpr popup_action popup_openers[] = {
    {"modes", "play"},
    {"word equation", "word equation"},
    {"rate menu", "rate"},
    {"theme", "theme"},
    {"credits", "credits"},
    {"privacy", "privacy"},
    {"language_", "language"},
    {"exit", "exit"},
    {"gem shop", "gem shop", false},
};

/// "shop 1" to "shop 13" are all the same.
constexpr popup_action coin_shop_opener{"shop {0}", "shop", false};
constexpr int coin_shop_actions = 13;

constexpr popup_action popup_answers[] = {
    {"play again", "play again"},
    {"after pack 3 ok", "after pack 3", false},
    {"after pack 5 ok", "after pack 5", false},
    {"back_exit", "exit", false},
};

// Builds each key from the opener's pattern and compares, so "shop 1" and "shop 13" match while
// "shop 0" and "shop 14" do not.
bool opens_coin_shop(std::string_view action) {
    for (int number = 1; number <= coin_shop_actions; ++number) {
        if (action == fill_in(coin_shop_opener.key, {number})) return true;
    }
    return false;
}

// The hold on the cover ends with this routine, so whatever the caller does next starts after the
// pulse and without this hold.
routine press(navigator& nav, node button, bool clicks = true) {
    const auto blocked = nav.context.cover.raise();
    if (clicks) nav.services.sound.play_a_sound("click");
    co_await nav.animator.pulse(button);
}

routine open_popup(navigator& nav, const popup_action& row, node button) {
    co_await press(nav, button, row.clicks);
    nav.open(row.message);
}

routine answer_popup(navigator& nav, const popup_action& row) {
    if (row.clicks) nav.services.sound.play_a_sound("click");
    nav.close(row.message);
    co_return;
}

routine show_leaderboard(navigator& nav, node button) {
    co_await press(nav, button);
    nav.services.leaderboards.show_leaderboard();
}

// The date is read once and used both to pick the level and to find its reward, so a midnight
// between the two steps cannot mix two days.
bool daily_puzzle_is_solved(const game_services& services) {
    const date_time today = services.device.local_time();
    return services.keys.daily_reward(services.daily.get_a_level_for_daily_puzzle(today), today).get();
}

// The level count is tested first: a player with too few levels gets that notice even if today's
// puzzle is already solved.
routine daily_puzzle_gate(navigator& nav, node button) {
    co_await press(nav, button);
    if (nav.context.lists.packs__->completed_levels_count("all") < mixed_levels_before_daily_puzzle) {
        nav.open("after pack 3");
    } else if (daily_puzzle_is_solved(nav.services)) {
        nav.open("play again daily puzzle");
    } else {
        co_await enter_daily_puzzle(nav);
    }
}

routine classified_gate(navigator& nav, node button) {
    nav.close("play");
    co_await press(nav, button);
    const game_services& services = nav.services;
    // The frontier must be past the minimum, not equal to it: with a minimum of 5, a frontier of 5
    // opens the notice and 6 lets the player in.
    if (services.keys.level_frontier_of(classified_gate_pack).get() >
        services.remote.minimum_pass_level_for_classified) {
        nav.services.sound.play_a_sound("click");
        co_await leave_list_for(nav, nav.screens.packs);
    } else {
        nav.context.unlocked_message_classified = false;
        nav.open("after pack 5");
    }
}

routine go_to_master_list(navigator& nav, node) {
    nav.services.sound.play_a_sound("click");
    co_await leave_list_for(nav, nav.screens.master_levels);
}

/// The popup said the progress was saved: if that is no longer so, it says so first, and the next tap leaves.
routine quit(navigator& nav, node) {
    // The flush comes first in the condition so that it runs on each tap. Opening "exit" again
    // stores the new result in `exit_says_saved`, which is why a second failing tap gets through
    // to the quit.
    if (!nav.services.notices.flush() && nav.exit_says_saved) {
        nav.open("exit");
        co_return;
    }
    nav.services.device.quit();
}

routine open_privacy_page(navigator& nav, node) {
    nav.services.device.open_address(nav.services.remote.privacy_policy);
    co_return;
}

struct single_action {
    std::string_view key;
    // All steps share this signature, so those that animate nothing still take the button and
    // ignore it.
    routine (*steps)(navigator&, node button);
};

constexpr single_action single_actions[] = {
    {"leaderboard", show_leaderboard},
    {"daily puzzle", daily_puzzle_gate},
    {"classified", classified_gate},
    {"unclassified", go_to_master_list},
    {"confirm_exit", quit},
    {"see privacy", open_privacy_page},
};

}  // namespace

// The routines keep references to the rows while they are suspended, which works because the
// tables are constants that outlive them.
std::optional<routine> menu_action(navigator& nav, std::string_view action, node button) {
    if (opens_coin_shop(action)) return open_popup(nav, coin_shop_opener, button);
    if (const auto* row = find_row(popup_openers, action)) return open_popup(nav, *row, button);
    if (const auto* row = find_row(popup_answers, action)) return answer_popup(nav, *row);
    if (const auto* row = find_row(single_actions, action)) return row->steps(nav, button);
    return std::nullopt;
}

void start_action(navigator& nav, std::string_view action, node button) {
    for (const auto table : {mode_action, menu_action, paid_action}) {
        if (auto steps = table(nav, action, button)) return nav.run(std::move(*steps));
    }
    // A name that no table knows starts no routine, so the adverts are asked here, as `run` does
    // when a routine ends.
    nav.services.ads.bannerad_show_controller();
}

}  // namespace we
