#pragma once

#include "engine/routine_scope.h"
#include "engine/tweener.h"
#include "services/coin_controller.h"

namespace we {

struct game_services;

/// The objects that one currency flies with.
struct flight_objects {
    node counter_icon;  ///< in the top bar
    node sprite;        ///< a hidden template
    node popup_icon;    ///< where a reward's sprites start
    node popup_amount;
};

/// Changes the balances by coins and gems that fly to or from the counters; each carries its share and applies it on
/// arrival. The calls return at once, and the flights go on whatever is hidden meanwhile.
class balance_flights {
public:
    balance_flights(game_services& services, node root);

    // Rewards and purchases.
    /// Raises `cover`, and ends by opening a follow-up popup or closing the daily gift.
    void get_some_coins(int amount);
    void get_some_gems(int amount);
    /// Starts after two seconds, to follow a coin reward, and lowers `cover` at its end.
    void get_some_gems_with_delay(int amount);
    bool coin_getting() const { return coin_getting_; }

    // Spends. The amount is the change, so it is negative. The sprites fly to the button's child "coin" or "gem" if
    // it has one, and else to its middle.
    void lost_some_coins(int amount, node button);
    void lost_some_gems(int amount, node button);
    void lost_some_gems_1_to_1(int amount, node button);

    /// A coin from each square of a solved row in turn, a step apart. All are booked at once, in the commit that
    /// marks them paid, so that ending the game meanwhile loses none; leaving the screen stops none of them.
    void earn_1_coin_from_each(std::vector<node> squares, seconds step);

    // The scene fills these in.
    flight_objects coin;
    flight_objects gem;

private:
    struct flight {
        currency kind;
        int share;
        vec2 from;
        vec2 to;
        seconds duration;
        float first_scale = 1;
        float last_scale = 1;
    };

    const flight_objects& objects_of(currency kind) const { return kind == currency::coins ? coin : gem; }
    routine coin_fly_in(int amount);
    routine coins_from_squares(std::vector<node> squares, seconds step);
    /// One coin that has been booked.
    void earn_1_coin_(node square);
    routine delayed_gem_fly_in(int amount);
    routine fly_in(currency kind, node popup, int amount, int sprites);
    routine spend(currency kind, int amount, int sprites, node button);
    routine fly(flight path);
    const char* follow_up_message() const;

    game_services& services_;
    tweener& tweens_;
    routine_scope routines_;
    bool coin_getting_ = false;
};

}  // namespace we
