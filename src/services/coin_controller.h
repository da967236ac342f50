#pragma once

#include <limits>
#include <vector>

#include "engine/node.h"
#include "services/game_language.h"
#include "services/keys.h"

namespace we {

enum class currency { coins, gems };

/// The wallet. The store holds the only copy of a balance, and every read refreshes its labels, as does a change of
/// language, which writes the numbers in other digits.
/// It refuses nothing: whoever spends compares the price with the balance first.
class coin_controller {
public:
    /// Settles whatever was still in flight when the game last ended, and drops what cannot have been.
    /// `delete_prefs` resets both balances.
    coin_controller(const key_catalogue& keys, game_language& language, bool delete_prefs);

    /// The label shows that balance from now on. Given the smallest letters that still read, it shows the balance
    /// shortened whenever the whole would have to shrink below them to fit its width.
    void add_label(currency kind, node label, float smallest_letters = 0);

    int balance(currency kind);
    /// Stops at the ends of the integer range.
    void change(currency kind, int amount);
    /// The most that a balance holds: where a change stops.
    static constexpr int most_held = std::numeric_limits<int>::max();

    int get_amount_of_player_coins() { return balance(currency::coins); }
    int get_amount_of_player_gems() { return balance(currency::gems); }
    void change_amount_of_player_coins(int amount) { change(currency::coins, amount); }
    void change_amount_of_player_gems(int amount) { change(currency::gems, amount); }

    /// Books a change that will arrive in shares, so that ending the game in between loses and dodges nothing.
    void promise(currency kind, int amount);
    /// Takes a promise back without applying it.
    void withdraw_promise(currency kind, int amount);
    /// Applies a share of what was promised.
    void settle(currency kind, int share);

private:
    struct balance_label {
        currency kind;
        node label;
        float smallest_letters;
    };

    void show(const balance_label& shown, int amount) const;
    /// Whether that much can have been on its way to or from the balance when the game ended, or was hand-written.
    bool could_be_in_flight(currency kind, int amount) const;
    stored_int balance_key(currency kind) const;
    stored_int in_flight_key(currency kind) const;

    const key_catalogue& keys_;
    const game_language& language_;
    std::vector<balance_label> labels_;
};

}  // namespace we
