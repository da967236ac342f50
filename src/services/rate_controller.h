#pragma once

#include <vector>

#include "engine/component.h"

namespace we {

struct game_services;

struct rating_objects {
    node all_stars;
    std::vector<node> stars;
    picture empty_star;
    picture filled_star;
    node rate_button;
    // The button's captions.
    node rate_button_text;
    node go_to_rate_text;
    node ok_button_text;
    // The titles and texts of the three states.
    node give_rate_title;
    node thank_you_title;
    node request_rate_text;
    node thank_you_text;
    node thank_you_for_good_review_text;
    node rate_now;  ///< goes straight to the store
};

/// The five-star prompt. Any rating ends the prompts for good, and five stars lead on to the store if it has a page.
class rate_controller final : public component {
public:
    explicit rate_controller(game_services& services);

    /// Binds the stars and the buttons.
    void attach(rating_objects objects);
    /// In a thank-you state it only closes the popup.
    void give_a_rate();

    // The popup opens in the rating state; the other two are there for a scene to bind.
    void change_to_rating_statue() { change_to(state::rating); }
    void change_to_thank_you_statue() { change_to(state::thank_you); }
    void change_to_thank_you_for_good_review_statue() { change_to(state::thank_you_for_good_review); }

private:
    enum class state { rating, thank_you, thank_you_for_good_review };

    void on_show() override;
    void on_hide() override;
    void rate_now();
    void choose(int stars);
    void change_to(state next);
    /// Five stars do, where the store has a page for the game.
    bool leads_to_store() const;
    bool button_is_usable() const { return state_ != state::rating || chosen_stars_ > 0; }

    game_services& services_;
    rating_objects objects_;
    state state_ = state::rating;
    int chosen_stars_ = 0;
};

}  // namespace we
