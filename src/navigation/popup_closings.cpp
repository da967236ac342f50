/*
 * Closes popups from a table keyed by message. Each row names the popup, whether input is blocked
 * meanwhile, a wait and steps to run before or after the animation; `close_popup` applies them in
 * a fixed order. The steps keep `nav.reopen` in line with the menu popups that remain open.
 */
#include "navigation/popups.h"
#include "navigation/table.h"

namespace we {
namespace {

using S = screen_objects;

void forget_menu_popups(navigator& nav) {
    nav.reopen = {};
}

// Replaces the whole struct, so the `equation` mark is cleared as the `clue` mark is set.
void keep_only_modes_popup(navigator& nav) {
    nav.reopen = {.clue = true};
}

void drop_theme_preview(navigator& nav) {
    nav.services.themes.set_bg();
}

// Moves from the first list that is showing, packs before levels, to the series screen. If neither
// is showing, the screens stay as they are.
void go_on_to_series(navigator& nav) {
    for (const node& list : {nav.screens.packs, nav.screens.levels}) {
        if (!list.shown()) continue;
        list.hide();
        nav.screens.series.show();
        return;
    }
}

// Runs after the popup has gone, so the coins are not covered by it.
void pay_for_rating(navigator& nav) {
    constexpr int rating_reward = 200;
    nav.services.flights.get_some_coins(rating_reward);
    nav.context.cover.lower();
}

// Whether the cover is held while the popup closes.
enum class input { blocked, free };

// `wait` comes first, then `before`, the animation and `after`. Rows need to give only what
// differs from the defaults.
struct closing {
    std::string_view key;
    screen_field popup;
    input meanwhile = input::blocked;
    void (*before)(navigator&) = nullptr;
    void (*after)(navigator&) = nullptr;
    seconds wait{0};
};

// Keys are names of messages, not of popups: "play" and "play back" close the same panel, and "no
// play again" closes the daily puzzle question.
constexpr closing closings[] = {
    {.key = "play", .popup = &S::play_panel, .before = forget_menu_popups},
    {.key = "play back", .popup = &S::play_panel, .before = forget_menu_popups},
    {.key = "word equation", .popup = &S::word_equation_panel, .before = keep_only_modes_popup},
    {.key = "theme", .popup = &S::theme_panel, .before = drop_theme_preview},
    {.key = "theme with delay", .popup = &S::theme_panel, .before = drop_theme_preview, .wait = 2s},
    {.key = "new pack", .popup = &S::new_pack_message, .after = go_on_to_series},
    {.key = "rate get 200 coins", .popup = &S::rate, .after = pay_for_rating},
    {"gift", &S::gift_panel},
    {"rate", &S::rate},
    {"shop", &S::shop},
    {"gem shop", &S::gem_shop},
    {"privacy", &S::privacy_policy},
    {"unlock pack", &S::unlock_with_gem},
    {"new access", &S::new_packs_access},
    {"no play again", &S::play_again_daily_puzzle},
    {"after pack 3", &S::after_pack_3, input::free},
    {"after pack 5", &S::after_pack_5, input::free},
    {"credits", &S::credits, input::free},
    {"no buy", &S::unsuccessful_purchase, input::free},
    {"damaged progress", &S::damaged_progress, input::free},
    {"unsaved progress", &S::unsaved_progress, input::free},
    {"exit", &S::exit, input::free},
    {"go to daily", &S::go_to_daily, input::free},
    {"go to master", &S::go_to_master, input::free},
    {"language", &S::language, input::free},
};

routine close_popup(navigator& nav, const closing& row) {
    // Optional so that it can stay empty for rows with free input, yet last to the end of the
    // routine when it is taken. For "theme with delay" that is the 2 s wait plus two animation
    // steps of 0.25 s, 2.5 s in all.
    std::optional<blocker::hold> blocked;
    if (row.meanwhile == input::blocked) blocked.emplace(nav.context.cover);
    if (row.wait > 0s) co_await delay(row.wait);
    // After the wait, so "theme with delay" leaves the background alone for its 2 s and sets it
    // just before the popup shrinks.
    if (row.before) row.before(nav);
    co_await nav.animator.pop_out(nav.screens.*row.popup);
    if (row.after) row.after(nav);
}

}  // namespace

// Nothing for an unknown key, which lets the navigator ask its next table.
std::optional<routine> popup_closing(navigator& nav, std::string_view key) {
    if (const closing* row = find_row(closings, key)) return close_popup(nav, *row);
    return std::nullopt;
}

}  // namespace we
