/*
 * Runs the rating popup: showing it clears the stars, a tap on a star goes through `choose` to
 * `change_to`, and the main button ends in `give_a_rate`. The chosen stars and the state together
 * decide which captions show and whether the button works. `attach` has to come first, as it
 * supplies the nodes and binds handlers that hold `this`.
 */
#include "services/rate_controller.h"

#include "services/game_services.h"

namespace we {
namespace {

constexpr int best_rating = 5;

}  // namespace

rate_controller::rate_controller(game_services& services)
    : component(services.context.screens.rate), services_(services) {}

void rate_controller::attach(rating_objects objects) {
    objects_ = std::move(objects);
    int stars = 0;
    // Each handler keeps its own copy of the star's place, counted from 1.
    for (const auto& star : objects_.stars) star.on_tap([this, up_to = ++stars] { choose(up_to); });
    objects_.rate_button.on_tap([this] {
        // An unusable button is only dimmed, so the tap has to be refused here.
        if (button_is_usable()) give_a_rate();
    });
    objects_.rate_now.on_tap([this] { rate_now(); });
}

void rate_controller::give_a_rate() {
    if (state_ != state::rating) return services_.context.navigation->hide_message_("rate");
    if (leads_to_store()) services_.links.open_store_app();
    services_.keys.rated().set(true);
    services_.context.navigation->hide_message_("rate");
    // A direct call can arrive with no star chosen; then no event is sent.
    if (chosen_stars_ > 0) {
        services_.analytics.custom_event(
            fill_in(chosen_stars_ == 1 ? "rate: {0} star" : "rate: {0} stars", {chosen_stars_}));
    }
}

bool rate_controller::leads_to_store() const {
    return chosen_stars_ == best_rating && services_.links.has_app_page();
}

void rate_controller::rate_now() {
    services_.keys.rated().set(true);
    services_.links.open_store_app();
    services_.context.navigation->do_back();
}

void rate_controller::on_show() {
    choose(0);
}

void rate_controller::on_hide() {
    services_.context.games.set_playing(true);
}

void rate_controller::choose(int stars) {
    chosen_stars_ = stars;
    int place = 0;
    for (const auto& star : objects_.stars)
        star.set_picture(++place <= stars ? objects_.filled_star : objects_.empty_star);
    change_to_rating_statue();
}

void rate_controller::change_to(state next) {
    // Set before anything else, because button_is_usable reads it below.
    state_ = next;
    const bool rating = state_ == state::rating;
    for (const node& part : {objects_.all_stars, objects_.request_rate_text, objects_.give_rate_title}) {
        part.set_visible(rating);
    }
    for (const node& part : {objects_.thank_you_title, objects_.ok_button_text}) part.set_visible(!rating);
    objects_.thank_you_text.set_visible(state_ == state::thank_you);
    objects_.thank_you_for_good_review_text.set_visible(state_ == state::thank_you_for_good_review);
    // Exactly one of the three button captions is visible in any state.
    objects_.go_to_rate_text.set_visible(rating && leads_to_store());
    objects_.rate_button_text.set_visible(rating && !leads_to_store());
    objects_.rate_button.set_opacity(button_is_usable() ? 1 : 0.5f);
}

}  // namespace we
