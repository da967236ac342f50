/*
 * Keeps the stored balances of coins and gems, the amounts still in flight, and the labels that
 * show them. `promise` records a change before its animation, and `settle` moves it share by share
 * into the balance. What a run leaves in flight is settled by the next constructor, so an
 * interrupted flight is neither lost nor paid twice for the shares that landed.
 */
#include "services/coin_controller.h"

#include <algorithm>

#include "base/log.h"
#include "engine/component.h"
#include "services/saturating.h"

namespace we {

coin_controller::coin_controller(const key_catalogue& keys, game_language& language, bool delete_prefs)
    : keys_(keys), language_(language) {
    for (const auto kind : {currency::coins, currency::gems}) {
        // Erasing comes before the recovery below, so that a wiped wallet does not receive old
        // amounts.
        if (delete_prefs) {
            balance_key(kind).erase();
            in_flight_key(kind).erase();
        }
        if (balance_key(kind).damaged()) balance_key(kind).set(balance_key(kind).get());
        const int unsettled = in_flight_key(kind).get();
        if (unsettled != 0 && !could_be_in_flight(kind, unsettled)) {
            log_error("the stored \"{}\" is damaged: {} cannot be on its way; it is dropped",
                      in_flight_key(kind).name(), unsettled);
            in_flight_key(kind).erase();
        } else if (unsettled != 0) {
            settle(kind, unsettled);
        }
    }
    // Reading a balance also redraws its labels, so the results are ignored here. The callback
    // holds `this` and must not run once the controller is gone.
    language.on_change([this] {
        for (const auto kind : {currency::coins, currency::gems}) balance(kind);
    });
}

void coin_controller::add_label(currency kind, node label, float smallest_letters) {
    labels_.push_back({kind, label, smallest_letters});
    balance(kind);
}

int coin_controller::balance(currency kind) {
    // Storing it fixes the starting balance, whatever the remote value becomes later.
    const auto key = balance_key(kind);
    const int amount = key.get();
    if (!key.exists()) key.set(amount);

    const auto first_read = keys_.increase_coins_for_first_time();
    if (kind == currency::coins && !first_read.get()) first_read.set(true);

    for (const auto& shown : labels_) {
        if (shown.kind == kind) show(shown, amount);
    }
    return amount;
}

void coin_controller::show(const balance_label& shown, int amount) const {
    shown.label.set_text(language_.number(amount));
    // The full number is set first because the measurement reads the label. A text 6 ems wide at
    // letters of 40 needs 240, so a label 200 wide gets the short form. Zero for
    // `smallest_letters` turns this off.
    if (shown.smallest_letters > 0 && text_width_in_ems(shown.label) * shown.smallest_letters > shown.label.size().x) {
        shown.label.set_text(language_.short_number(amount));
    }
}

void coin_controller::change(currency kind, int amount) {
    balance_key(kind).add(amount);
    balance(kind);
}

void coin_controller::promise(currency kind, int amount) {
    in_flight_key(kind).add(amount);
}

void coin_controller::withdraw_promise(currency kind, int amount) {
    // Negated in 64 bits, because the lowest int has no positive counterpart; the result is then
    // limited to the range of int.
    in_flight_key(kind).add(saturated(-std::int64_t{amount}));
}

// After a promise of 12, a share of 2 leaves 10 in flight and adds 2 to the balance. Negative
// shares work the same way for spends.
void coin_controller::settle(currency kind, int share) {
    withdraw_promise(kind, share);
    change(kind, share);
}

bool coin_controller::could_be_in_flight(currency kind, int amount) const {
    // A spender compares the price with the balance first, which stores it, so a spend is never more than it.
    const auto key = balance_key(kind);
    // Any gain is plausible, but a spend must be covered: with 30 stored, -30 passes and -40 does
    // not. The sum is taken in 64 bits so that damaged values cannot overflow it.
    return amount > 0 || (key.exists() && std::int64_t{key.get()} + amount >= 0);
}

stored_int coin_controller::balance_key(currency kind) const {
    return kind == currency::coins ? keys_.coins_amount() : keys_.gems_amount();
}

stored_int coin_controller::in_flight_key(currency kind) const {
    return kind == currency::coins ? keys_.coins_in_flight() : keys_.gems_in_flight();
}

}  // namespace we
