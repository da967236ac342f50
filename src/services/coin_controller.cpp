#include "services/coin_controller.h"

#include "services/saturating.h"

namespace we {

coin_controller::coin_controller(const key_catalogue& keys, game_language& language, bool delete_prefs)
    : keys_(keys), language_(language) {
    for (const auto kind : {currency::coins, currency::gems}) {
        if (delete_prefs) {
            balance_key(kind).erase();
            in_flight_key(kind).erase();
        }
        if (const int unsettled = in_flight_key(kind).get()) settle(kind, unsettled);
    }
    language.on_change([this] {
        for (const auto kind : {currency::coins, currency::gems}) balance(kind);
    });
}

void coin_controller::add_label(currency kind, node label) {
    labels_.emplace_back(kind, label);
    balance(kind);
}

int coin_controller::balance(currency kind) {
    // Storing it fixes the starting balance, whatever the remote value becomes later.
    const auto key = balance_key(kind);
    const int amount = key.get();
    if (!key.exists()) key.set(amount);

    const auto first_read = keys_.increase_coins_for_first_time();
    if (kind == currency::coins && !first_read.get()) first_read.set(true);

    for (const auto& [label_kind, label] : labels_) {
        if (label_kind == kind) label.set_text(language_.number(amount));
    }
    return amount;
}

void coin_controller::change(currency kind, int amount) {
    balance_key(kind).add(amount);
    balance(kind);
}

void coin_controller::promise(currency kind, int amount) {
    in_flight_key(kind).add(amount);
}

void coin_controller::withdraw_promise(currency kind, int amount) {
    in_flight_key(kind).add(saturated(-std::int64_t{amount}));
}

void coin_controller::settle(currency kind, int share) {
    withdraw_promise(kind, share);
    change(kind, share);
}

stored_int coin_controller::balance_key(currency kind) const {
    return kind == currency::coins ? keys_.coins_amount() : keys_.gems_amount();
}

stored_int coin_controller::in_flight_key(currency kind) const {
    return kind == currency::coins ? keys_.coins_in_flight() : keys_.gems_in_flight();
}

}  // namespace we
