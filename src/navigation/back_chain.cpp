/*
 * Carries out one step back. Raised cover or flying coins block it; otherwise the topmost shown
 * popup is looked up in one table, and with no popup shown, a second table is searched for a shown
 * screen. The matching row either gives the navigator a key to close or runs a function of its
 * own. If no screen matches either, a mode's list gives way to the menu, and failing that the game
 * on show handles the step itself.
 */
#include "navigation/back_chain.h"

#include <algorithm>

#include "base/log.h"
#include "navigation/rewards.h"

namespace we {
namespace {

using S = screen_objects;

void hide(navigator&, node popup) {
    popup.hide();
}

void cancel_picture_word_hint(navigator& nav, node popup) {
    popup.hide();
    nav.context.games.picture_word->cancel_hint();
}

void resume_game(navigator& nav, node popup) {
    // Hiding is not enough for these popups: the game has to be set playing again in the same
    // step.
    nav.context.games.set_playing(true);
    popup.hide();
}

void close_modes(navigator& nav, node) {
    nav.close("play back");
    nav.offer_gift();
}

void to_menu(navigator& nav, node screen) {
    screen.hide();
    nav.open("menu");
}

void to_menu_and_gift(navigator& nav, node screen) {
    to_menu(nav, screen);
    nav.offer_gift();
}

void to_menu_or_game_types(navigator& nav, node screen) {
    screen.hide();
    // The pass pack panel slides in only if it finds this flag set.
    if (nav.context.only_word_equation) nav.context.down_panel_is_hidden = true;
    nav.open(nav.context.only_word_equation ? "menu" : "select");
}

void offer_exit(navigator& nav, node) {
    nav.open("exit");
}

/// Either a closing key or a step of its own.
struct rule {
    // Two constructors let a table row hold either a string or a function. A null step means that
    // the closing key is used.
    constexpr rule(screen_field object, std::string_view key) : shown(object), closing_key(key) {}
    constexpr rule(screen_field object, void (*own_step)(navigator&, node)) : shown(object), step(own_step) {}

    screen_field shown;
    std::string_view closing_key;
    void (*step)(navigator&, node) = nullptr;
};

/// Whichever of these is drawn on top is closed first, so that the tap on an OK that steps back closes its own popup.
constexpr rule popup_rules[] = {
    {&S::level_s_reward, claim_and_stay},
    {&S::pics_mode_reward, claim_and_stay},
    {&S::pack_s_reward, claim_and_stay},
    {&S::new_packs_access, "new access"},
    {&S::pack_s_reward__, claim_and_stay},
    {&S::new_pack_message, "new pack"},
    {&S::main_pack_s_reward, claim_and_stay},
    {&S::daily_puzzle_reward, claim_and_stay},
    {&S::play_again_daily_puzzle, "no play again"},
    {&S::gift_panel, "gift"},
    {&S::exit, "exit"},
    {&S::unsuccessful_purchase, "no buy"},
    {&S::damaged_progress, "damaged progress"},
    {&S::unsaved_progress, "unsaved progress"},
    {&S::credits, "credits"},
    {&S::privacy_policy, "privacy"},
    {&S::there_is_not_available_video, hide},
    {&S::rate, "rate"},
    {&S::after_pack_3, "after pack 3"},
    {&S::after_pack_5, "after pack 5"},
    {&S::go_to_daily, "go to daily"},
    {&S::go_to_master, "go to master"},
    {&S::shop, "shop"},
    {&S::gem_shop, "gem shop"},
    {&S::theme_panel, "theme"},
    {&S::unlock_with_gem, "unlock pack"},
    {&S::request_for_pass_pack_with_ad, hide},
    {&S::request_for_pass_pack_with_coins, hide},
    {&S::watch_a_video_for_hint, hide},
    {&S::request_for_hint, cancel_picture_word_hint},
    {&S::request_for_hint_equation_remove, resume_game},
    {&S::request_for_hint_equation_pass, resume_game},
    {&S::request_for_hint_equation_add, resume_game},
    {&S::language, "language"},
    {&S::word_equation_panel, "word equation"},
    {&S::play_panel, close_modes},
};

/// Once no popup is shown, the first rule whose screen is shown applies.
constexpr rule screen_rules[] = {
    {&S::levels__, "levels__"},
    {&S::levels_tile_puzz, "levels tile puzz"},
    {&S::levels, "levels"},
    {&S::packs__, to_menu_and_gift},
    {&S::tile_puzz_packs, to_menu},
    {&S::packs, to_menu_or_game_types},
    {&S::pro_levels, to_menu_or_game_types},
    {&S::series, to_menu_or_game_types},
    {&S::daily_game, "daily puzzle"},
    {&S::main_menu, offer_exit},
    {&S::select_game_type, to_menu},
};

void apply(navigator& nav, const rule& row, node object) {
    return row.step ? row.step(nav, object) : nav.close(row.closing_key);
}

/// The popup drawn on top, which takes the taps.
std::optional<node> topmost_popup(const navigator& nav) {
    // The search runs from the last child, which is drawn on top, and passes over hidden popups.
    // The children are kept in a local so that both iterators belong to the same list.
    const auto popups = nav.screens.popup_layer.children();
    const auto top = std::find_if(popups.rbegin(), popups.rend(), [](node each) { return each.shown(); });
    return top == popups.rend() ? std::nullopt : std::optional{*top};
}

}  // namespace

void step_back(navigator& nav) {
    log_info("back");
    if (nav.context.cover.raised() || nav.screens.coins.shown()) return;

    if (const auto popup = topmost_popup(nav)) {
        // Each row is turned into the node that it stands for on this navigator's screens and
        // compared with the popup found. The order of popup_rules therefore does not decide what
        // closes, unlike that of screen_rules.
        const auto row =
            std::ranges::find(popup_rules, *popup, [&](const rule& each) { return nav.screens.*each.shown; });
        // A popup without a row stops the step here: the fault is logged and nothing behind the
        // popup closes. A new popup needs a row of its own.
        if (row == std::end(popup_rules)) return log_fault("the back key has no rule for {}", popup->name());
        return apply(nav, *row, *popup);
    }
    for (const rule& row : screen_rules) {
        const node object = nav.screens.*row.shown;
        if (object.shown()) return apply(nav, row, object);
    }
    // A mode's list is asked for before a game, so if both were on show, the list would be the one
    // left.
    if (const level_list* mode_list = nav.context.lists.showing_level_list()) {
        to_menu(nav, mode_list->screen());
    } else if (game_screen* game = nav.context.games.showing()) {
        game->go_back();
    }
}

}  // namespace we
