/*
 * Animates changes of the balances as sprites flying between popups, buttons, squares and
 * counters. An amount is first booked in the wallet with `promise`, then split into shares, and
 * each `fly` settles its share on landing. The shares must add up to the amount booked, or the
 * wallet would keep a rest in flight. The public calls start routines and return, while
 * `coin_fly_in` also handles the cover and the popup that follows.
 */
#include "services/balance_flights.h"

#include "services/game_services.h"

namespace we {
namespace {

constexpr int usual_sprites = 5;
constexpr int most_single_gems = 9;
/// The price is a remote value, and each gem takes its time.
constexpr int most_single_gems_spent = 50;
/// A reward's sprites start as large as the picture on its popup.
constexpr float reward_scale = 3;

/// Equal shares, with the remainder on the last sprite.
int share_of(int amount, int sprites, int sprite) {
    return amount / sprites + (sprite == sprites - 1 ? amount % sprites : 0);
}

}  // namespace

balance_flights::balance_flights(game_services& services, node root)
    : services_(services), tweens_(tweens_of(root)), routines_(root) {}

void balance_flights::get_some_coins(int amount) {
    services_.wallet.promise(currency::coins, amount);
    routines_.start(coin_fly_in(amount));
}

// Up to nine gems fly one by one, and more are shared by five sprites. With zero or less no sprite
// flies, so nothing is booked, as nothing would settle it.
void balance_flights::get_some_gems(int amount) {
    const int sprites = amount <= most_single_gems ? amount : usual_sprites;
    if (sprites > 0) services_.wallet.promise(currency::gems, amount);
    routines_.start(fly_in(currency::gems, services_.context.screens.gems, amount, sprites));
}

void balance_flights::get_some_gems_with_delay(int amount) {
    // Booked before the two seconds of waiting, so that the gems are already on record if the game
    // ends during them.
    services_.wallet.promise(currency::gems, amount);
    routines_.start(delayed_gem_fly_in(amount));
}

void balance_flights::lost_some_coins(int amount, node button) {
    routines_.start(spend(currency::coins, amount, usual_sprites, button));
}

void balance_flights::lost_some_gems(int amount, node button) {
    routines_.start(spend(currency::gems, amount, usual_sprites, button));
}

// A price of 7 sends 7 sprites of -1 each. A price of 50 sends 50, about five seconds at 0.1 s
// apart, and 51 falls back to five sprites: four of -10 and one of -11. An amount that is not
// negative does nothing.
void balance_flights::lost_some_gems_1_to_1(int amount, node button) {
    const int sprites = amount >= -most_single_gems_spent ? -amount : usual_sprites;
    if (amount < 0) routines_.start(spend(currency::gems, amount, sprites, button));
}

void balance_flights::earn_1_coin_from_each(std::vector<node> squares, seconds step) {
    services_.wallet.promise(currency::coins, static_cast<int>(squares.size()));
    routines_.start(coins_from_squares(std::move(squares), step));
}

routine balance_flights::coin_fly_in(int amount) {
    auto& context = services_.context;
    const auto blocked = context.cover.raise();
    coin_getting_ = true;
    // Two coins get two sprites, since five would carry 0, 0, 0, 0 and 2.
    co_await fly_in(currency::coins, context.screens.coins, amount, amount == 2 ? 2 : usual_sprites);

    // Looked up once the reward popup has gone. The gift panel is closed only if no other message
    // is due, and then after two more seconds.
    const char* follow_up = follow_up_message();
    const bool closes_gift = !follow_up && context.screens.gift_panel.shown();
    if (closes_gift) co_await delay(2s);

    // A popup that closed meanwhile has left the cover up for this routine to lower.
    coin_getting_ = false;
    context.cover.lower();
    if (follow_up) context.navigation->show_message_(follow_up);
    if (closes_gift) context.navigation->hide_message_("gift");
}

// Takes the squares by value because the routine outlives the call that started it. They must
// still exist when their turn comes, as their positions are read then.
routine balance_flights::coins_from_squares(std::vector<node> squares, seconds step) {
    for (const node& square : squares) {
        co_await delay(step);
        earn_1_coin_(square);
    }
}

void balance_flights::earn_1_coin_(node square) {
    routines_.start(fly({currency::coins, 1, square.world_position(), coin.counter_icon.world_position(), 1s, 3, 1}));
}

routine balance_flights::delayed_gem_fly_in(int amount) {
    co_await delay(2s);
    co_await fly_in(currency::gems, services_.context.screens.gems, amount, usual_sprites);
    services_.context.cover.lower();
}

// Returns before the last sprites land: with five, the last starts at 1.2 s and flies until 2.7 s,
// but the popup is gone at about 1.95 s. Callers must not take its end to mean that the balance is
// complete.
routine balance_flights::fly_in(currency kind, node popup, int amount, int sprites) {
    const auto& objects = objects_of(kind);
    objects.popup_amount.set_text(services_.language.caption("+{0}", {amount}));
    // Shown at zero opacity first, so that the popup fades in and does not flash up.
    popup.show().set_opacity(0);
    tweens_.fade(popup, 1, 1s);
    co_await delay(0.2s);

    services_.sound.play_a_sound("coin collect2");
    for (int sprite = 0; sprite < sprites; ++sprite) {
        routines_.start(fly({kind, share_of(amount, sprites, sprite), objects.popup_icon.world_position(),
                             objects.counter_icon.world_position(), 1.5s, reward_scale, reward_scale * 0.2f}));
        co_await delay(0.25s);
    }
    co_await tweens_.fade(popup, 0, 0.5s);
    popup.hide();
}

routine balance_flights::spend(currency kind, int amount, int sprites, node button) {
    // The whole price is booked before the first sprite leaves, so the spend is on record even
    // while the counter still shows the old balance.
    services_.wallet.promise(kind, amount);
    const auto mark = button.find_child(kind == currency::coins ? "coin" : "gem");
    const auto target = mark ? mark : button;
    for (int sprite = 0; sprite < sprites; ++sprite) {
        services_.sound.play_a_sound("coin collect");
        routines_.start(fly({kind, share_of(amount, sprites, sprite), objects_of(kind).counter_icon.world_position(),
                             target.world_position(), 0.5s}));
        co_await delay(0.1s);
    }
}

// Flies a copy and leaves the hidden template untouched. The share is settled after the flight's
// duration, just before the copy is destroyed, so the counter changes as the sprite arrives.
routine balance_flights::fly(flight path) {
    const auto sprite = objects_of(path.kind).sprite.copy_to(services_.context.screens.flight_layer);
    sprite.show().set_world_position(path.from).set_scale(path.first_scale);
    tweens_.move(sprite, path.to, path.duration);
    tweens_.scale(sprite, path.last_scale, path.duration);
    co_await delay(path.duration);
    services_.wallet.settle(path.kind, path.share);
    sprite.destroy();
}

// At most one message is chosen, in order of rank: newly accessible packs or topics, then the main
// pack's reward, then a new pack. Null means that nothing follows.
const char* balance_flights::follow_up_message() const {
    const auto& context = services_.context;
    const auto* packs = context.lists.showing_pack_list();
    if (packs && services_.remote.some_levels_have_access && packs->have_access_to_new_packs()) {
        return packs == context.lists.packs__ ? "new packs access" : "new topics access";
    }
    if (context.main_pack_complete) return "main pack reward";
    return context.new_pack ? "new pack" : nullptr;
}

}  // namespace we
