#pragma once

#include <vector>

#include "engine/component.h"

namespace we {

struct game_services;

struct rating_objects {
    std::vector<node> stars;
    picture empty_star;
    picture filled_star;
    node rate_button;
    // The button's two captions.
    node rate_button_text;
    node go_to_rate_text;
    node rate_now;  ///< goes straight to the store
};

/// The five-star prompt. Any rating ends the prompts for good, and five stars lead on to the store.
class rate_controller final : public component {
public:
    explicit rate_controller(game_services& services);

    /// Binds the stars and the buttons.
    void attach(rating_objects objects);
    void give_a_rate();

private:
    void on_show() override { choose(0); }
    void on_hide() override;
    void rate_now();
    void choose(int stars);

    game_services& services_;
    rating_objects objects_;
    int chosen_stars_ = 0;
};

}  // namespace we
