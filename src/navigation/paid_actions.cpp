/*
 * Carries out what the player pays for with coins, gems or a video, and collects the daily gift. A
 * purchase row joins the price, the popup, the grant and the currency, and `buy` takes each row
 * through the same steps: charge, promise, pulse, withdraw the promise, hide the popup, grant.
 * `price_of` reads the same rows, so the price shown and the price charged have one source. Video
 * offers only name a reward and start the video; the grant comes from elsewhere.
 */
#include <algorithm>

#include "navigation/button_actions.h"
#include "navigation/modes.h"
#include "navigation/table.h"

namespace we {
namespace {

using S = screen_objects;

// Makes a plain function out of a remote field, so that a row can hold it next to prices that need
// more work.
template <int remote_values::*Field>
int tuned_price(const navigator& nav) {
    return nav.services.remote.*Field;
}

// A game that is showing sets its own price; the remote value stands in when there is none.
int add_hint_price(const navigator& nav) {
    const game_screen* game = nav.context.games.showing();
    return game ? game->add_hint_price() : nav.services.remote.hint_add_coin_for_game;
}

int pack_price(const navigator& nav) {
    return nav.context.pack_price;
}

// Becomes 0 once the mode is unlocked, so it must be read before the grant.
int mode_price(const navigator& nav) {
    return unlock_price(nav, nav.context.game_mode_for_unlock);
}

// The game is set playing before the hint is called, so the hint acts on a running game. With no
// game showing, nothing is done.
template <void (game_screen::*Hint)()>
void give_hint(navigator& nav) {
    game_screen* game = nav.context.games.showing();
    if (!game) return;
    game->set_playing(true);
    (game->*Hint)();
}

void pass_pack(navigator& nav) {
    nav.services.pass.pass_pack();
    // Read after the pack has been passed, so a flag raised by the pass itself still opens the
    // popup.
    if (nav.context.unlocked_message_daily) nav.open("go to daily");
}

void unlock_pack(navigator& nav) {
    if (pack_list* packs = nav.context.lists.showing_pack_list()) packs->do_unlock();
}

void unlock_offered_mode(navigator& nav) {
    unlock_mode(nav, nav.context.game_mode_for_unlock);
}

struct purchase {
    std::string_view key;
    screen_field popup;
    int (*cost)(const navigator&);
    void (*grant)(navigator&);
    // Rows that leave this out are paid in coins.
    void (balance_flights::*spend)(int, node) = &balance_flights::lost_some_coins;

    // The currency follows from the flight, so a row cannot show one and charge the other. A
    // flight other than the coin one counts as gems.
    currency paid_in() const { return spend == &balance_flights::lost_some_coins ? currency::coins : currency::gems; }
};

// Two rows may share a popup and differ in price or currency: "hint pass" takes coins and "hint
// pass gem" takes gems, for the same grant.
constexpr purchase purchases[] = {
    {"hint show", &S::request_for_hint_equation_add, add_hint_price, give_hint<&game_screen::do_hint_add_all_tiles>},
    {"hint show tile puzz", &S::request_for_hint_equation_add,
     tuned_price<&remote_values::hint_add_coin_for_game_multiple>, give_hint<&game_screen::do_hint_add>},
    {"hint remove", &S::request_for_hint_equation_remove, tuned_price<&remote_values::hint_remove_coin_for_game>,
     give_hint<&game_screen::do_hint_remove>},
    {"hint pass", &S::request_for_hint_equation_pass, tuned_price<&remote_values::hint_pass_coin_for_game>,
     give_hint<&game_screen::do_hint_pass>},
    {"hint pass gem", &S::request_for_hint_equation_pass, tuned_price<&remote_values::hint_pass_gem_for_game>,
     give_hint<&game_screen::do_hint_pass>, &balance_flights::lost_some_gems_1_to_1},
    {"pass coin", &S::request_for_pass_pack_with_coins, tuned_price<&remote_values::pass_pack_coin>, pass_pack},
    {"unlock pack", &S::unlock_with_gem, pack_price, unlock_pack, &balance_flights::lost_some_gems},
    {"unlock game mode", &S::unlock_with_gem, mode_price, unlock_offered_mode, &balance_flights::lost_some_gems},
};

routine buy(navigator& nav, const purchase& row, node button) {
    const auto blocked = nav.context.cover.raise();
    // Read once and reused below, because the grant can change it: a mode costs 0 after it is
    // unlocked. A negative price counts as 0.
    const int cost = std::max(row.cost(nav), 0);
    // The flight takes a signed change, so a price of 30 is sent as -30. A free purchase has no
    // flight.
    if (cost > 0) (nav.services.flights.*row.spend)(-cost, button);

    // A game that ends before the grant gives the price back at its next start.
    nav.services.wallet.promise(row.paid_in(), cost);
    // Two steps of 0.5 s, so the promise stands for about a second while the cover is up.
    co_await nav.animator.pulse(button, popup_animator::slow_pulse);
    // Must be the same amount and currency as promised above; a promise left standing would give
    // the price back although the grant was made.
    nav.services.wallet.withdraw_promise(row.paid_in(), cost);
    (nav.screens.*row.popup).hide();
    // Comes after the popup is hidden, since a grant may open a popup or enter a mode of its own.
    row.grant(nav);
}

struct video_offer {
    std::string_view key;
    std::string_view reward_name;
};

constexpr video_offer video_offers[] = {
    {"pass ad", "pass"},
    {"hint add with ad", "add with ad"},
    {"hint remove with ad", "remove with ad"},
};

/// The popup stays open: the grant closes it.
routine watch_video(navigator& nav, const video_offer& row, node button) {
    const auto blocked = nav.context.cover.raise();
    co_await nav.animator.pulse(button);
    // Set right before the video is asked for, so the name left by an earlier offer or by the shop
    // does not decide this reward.
    nav.services.ads.which_reward_name = row.reward_name;
    nav.services.ads.nomayesh();
}

/// The picture-word game has named the reward.
routine watch_video_for_hint(navigator& nav, node button) {
    const auto blocked = nav.context.cover.raise();
    // The pulse is split by hand here so that the video is asked for while the button is at its
    // largest.
    co_await nav.tweens.scale(button, popup_animator::swollen, popup_animator::slow_pulse);
    nav.services.ads.nomayesh();
    co_await nav.tweens.scale(button, 1, popup_animator::slow_pulse);
    nav.screens.watch_a_video_for_hint.hide();
}

// Hides the popup at once after the pulse, without the shrinking that `pop_out` gives.
routine dismiss(navigator& nav, node popup, node button) {
    const auto blocked = nav.context.cover.raise();
    co_await nav.animator.pulse(button, popup_animator::slow_pulse);
    popup.hide();
}

/// The picture-word game charges for this one itself.
routine buy_picture_word_hint(navigator& nav, node button) {
    nav.context.games.picture_word->do_hint_second_version(true);
    co_await dismiss(nav, nav.screens.request_for_hint, button);
}

routine take_gift(navigator& nav, node button) {
    // Checked before the sound and the pulse, so a press on a gift that cannot be taken has no
    // effect at all.
    if (!nav.gift.can_be_taken()) co_return;
    const auto blocked = nav.context.cover.raise();
    nav.services.sound.play_a_sound("click");
    co_await nav.animator.pulse(button);
    // `take` marks the gift as taken and yields its coins in one call, after the pulse; the cover
    // keeps a second tap away until then.
    nav.services.flights.get_some_coins(nav.gift.take());
}

}  // namespace

std::optional<routine> paid_action(navigator& nav, std::string_view action, node button) {
    if (const auto* row = find_row(purchases, action)) return buy(nav, *row, button);
    if (const auto* row = find_row(video_offers, action)) return watch_video(nav, *row, button);
    if (action == "video hint") return watch_video_for_hint(nav, button);
    if (action == "hint") return buy_picture_word_hint(nav, button);
    if (action == "no ad") return dismiss(nav, nav.screens.there_is_not_available_video, button);
    // The three buttons lead to the same gift, so taking one uses up the day for all of them.
    if (action == "gift1" || action == "gift2" || action == "gift3") return take_gift(nav, button);
    return std::nullopt;
}

// An action that is not in the purchase table, such as a video offer, gets a default price.
price price_of(const navigator& nav, std::string_view action) {
    const purchase* row = find_row(purchases, action);
    if (!row) return {};
    return {row->paid_in(), row->cost(nav)};
}

}  // namespace we
