/*
 * Turns navigation keys into routines that bring in a whole screen or swap one list for another.
 * Opening keys are tried as fixed cases, then as switches between lists, then as slide-ins;
 * closing keys lead from a list back to its packs or out of the daily puzzle. Two pieces of state
 * in the navigator carry the way back: the reopen flags say which popups return with the main
 * menu, and daily_opened_from holds the list that the daily puzzle covered.
 */
#include "navigation/screen_switches.h"

#include "navigation/table.h"

namespace we {
namespace {

using S = screen_objects;

// Not the same as a row without flags: this one clears both, while a missing value keeps what an
// earlier screen stored.
constexpr reopen_flags no_popup{};
constexpr reopen_flags modes_popup{.clue = true};
constexpr reopen_flags both_popups{.clue = true, .equation = true};

struct slide_in {
    std::string_view key;
    screen_field screen;
    std::optional<reopen_flags> on_return = {};  ///< none leaves the flags as they are
};

// After "series from menu" stores the clue flag, "levels" has no flags of its own and leaves it
// set, so the way back to the menu still reopens that popup.
constexpr slide_in slide_ins[] = {
    {"select", &S::select_game_type},
    {"levels", &S::levels},
    {"daily puzzle", &S::daily_game, no_popup},
    {"all packs from menu", &S::packs__, no_popup},
    {"packs from menu", &S::packs, both_popups},
    {"tile puzz packs from menu", &S::tile_puzz_packs, both_popups},
    {"a clue picture levels from menu", &S::a_clue_levels, modes_popup},
    {"a clue photo levels from menu", &S::a_clue_levels, modes_popup},
    {"a clue icon levels from menu", &S::a_clue_levels, modes_popup},
    {"normal from menu", &S::a_clue_levels, modes_popup},
    {"a clue photo packs from menu", &S::packs__, modes_popup},
    {"a clue icon packs from menu", &S::packs__, modes_popup},
    {"master packs from menu", &S::packs__, modes_popup},
    {"others packs from menu", &S::packs__, modes_popup},
    {"a clue packs from menu", &S::packs__, modes_popup},
    {"word packs from menu", &S::packs__, modes_popup},
    {"master from menu", &S::master_levels, modes_popup},
    {"pro from menu", &S::pro_levels, modes_popup},
    {"series from menu", &S::series, modes_popup},
    {"select from menu", &S::select_game_type, modes_popup},
};

/// The list that leaves is whichever is showing.
struct list_switch {
    std::string_view key;
    screen_field to;
};

constexpr list_switch switches_to_another_mode[] = {
    {"topic shop", &S::packs},
    {"packs from master", &S::packs},
    {"packs from pro", &S::packs},
    {"pro from packs", &S::pro_levels},
    {"pro from master", &S::pro_levels},
    {"topiced from packs", &S::a_clue_levels},
    {"master from packs", &S::master_levels},
    {"master from pro", &S::master_levels},
};

// These are closing keys. "levels" here leaves for the packs, while the same key in slide_ins
// opens the levels screen.
constexpr list_switch switches_back_to_packs[] = {
    {"levels", &S::packs},
    {"levels__", &S::packs__},
    {"levels tile puzz", &S::tile_puzz_packs},
};

// A showing level list wins over a showing pack list. The result is null if neither shows.
list_screen* showing_list(const list_registry& lists) {
    if (list_screen* levels = lists.showing_level_list()) return levels;
    return lists.showing_pack_list();
}

routine slide(navigator& nav, node screen) {
    // Moved one canvas width to the right before it is shown, so the screen does not flash up at
    // its resting place.
    screen.set_local_position({canvas_size.x, 0}).show();
    co_await nav.tweens.move_local_x(screen, 0, slide_time);
}

routine return_to_menu(navigator& nav) {
    // The menu's counts and gates are those of the equation levels.
    nav.context.game_type = "=";
    // Copied first, so that both tests see the same flags even if opening a popup changes
    // nav.reopen.
    const reopen_flags popups = nav.reopen;
    if (popups.clue) nav.open("play");
    if (popups.equation) nav.open("word equation");
    co_await slide(nav, nav.screens.main_menu);
}

// Wraps an immediate change as a routine, the type that screen_opening has to return.
routine show_at_once(node screen) {
    screen.show();
    co_return;
}

routine leave_daily_puzzle(navigator& nav) {
    const auto blocked = nav.context.cover.raise();
    const daily_screen_objects& daily = nav.context.games.daily;
    // The move is not awaited. It is given 0.4 s, but the screen is hidden after the 0.2 s wait
    // below.
    nav.tweens.move_y(daily.parts_for_word_equation, daily.parts_for_word_equation_fake.world_position().y, slide_time);
    co_await delay(slide_time / 2);
    nav.screens.daily_game.hide();
    // Takes the list and clears the field in one step, so a later visit cannot return to a list
    // left over from this one.
    const node list = std::exchange(nav.daily_opened_from, node{});
    if (list) {
        list.show();
    } else {
        co_await return_to_menu(nav);
    }
}

routine play_daily_puzzle_again(navigator& nav) {
    const auto blocked = nav.context.cover.raise();
    co_await nav.animator.pop_out(nav.screens.play_again_daily_puzzle);
    co_await enter_daily_puzzle(nav);
}

}  // namespace

std::optional<routine> screen_opening(navigator& nav, std::string_view key) {
    if (key == "menu") return return_to_menu(nav);
    if (key == "packs from levels") return show_at_once(nav.screens.packs);
    if (const auto* row = find_row(switches_to_another_mode, key)) return leave_list_for(nav, nav.screens.*row->to);

    const slide_in* row = find_row(slide_ins, key);
    if (!row) return std::nullopt;
    // Stored during the call, before the slide begins.
    nav.reopen = row->on_return.value_or(nav.reopen);
    if (row->screen == &S::daily_game) nav.colour_bottom_panels();
    return slide(nav, nav.screens.*row->screen);
}

std::optional<routine> screen_closing(navigator& nav, std::string_view key) {
    if (key == "daily puzzle") return leave_daily_puzzle(nav);
    if (key == "play again") return play_daily_puzzle_again(nav);

    const list_switch* row = find_row(switches_back_to_packs, key);
    // With game type "=", closing "levels" leads to the packs; with any other type it leads to the
    // choice of game type.
    if (!row) return std::nullopt;
    // The picture-word types have no packs.
    return leave_list_for(nav, nav.context.game_type == "=" ? nav.screens.*row->to : nav.screens.select_game_type);
}

// With no list showing, next appears at once. It may be an empty node, as enter_daily_puzzle
// passes when the list should leave without a successor.
routine leave_list_for(navigator& nav, node next) {
    const auto blocked = nav.context.cover.raise();
    if (list_screen* list = showing_list(nav.context.lists)) {
        co_await list->slide_out();
        list->screen().hide();
    }
    next.show();
}

routine enter_daily_puzzle(navigator& nav) {
    // Must be looked up before leave_list_for hides the list, after which it would no longer count
    // as showing.
    const list_screen* list = showing_list(nav.context.lists);
    nav.daily_opened_from = list ? list->screen() : node{};
    // A list that the puzzle returns to still leads back to the menu popups it came from.
    const reopen_flags popups = nav.reopen;
    if (list) nav.services.sound.play_a_sound("click");
    co_await leave_list_for(nav, node{});
    nav.screens.main_menu.hide();
    nav.close("play");
    nav.open("daily puzzle");
    // The "daily puzzle" row clears the flags, so the copy is put back after the open. Coming from
    // the menu they stay cleared, and leaving the puzzle then reopens no popup.
    if (list) nav.reopen = popups;
}

}  // namespace we
