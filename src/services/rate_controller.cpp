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
    for (const auto& star : objects_.stars) star.on_tap([this, up_to = ++stars] { choose(up_to); });
    objects_.rate_button.on_tap([this] {
        if (chosen_stars_ > 0) give_a_rate();
    });
    objects_.rate_now.on_tap([this] { rate_now(); });
}

void rate_controller::give_a_rate() {
    if (chosen_stars_ == best_rating) services_.links.open_store_app();
    services_.keys.rated().set(true);
    services_.context.navigation->hide_message_("rate");
    if (chosen_stars_ > 0) {
        services_.analytics.custom_event(
            fill_in(chosen_stars_ == 1 ? "rate: {0} star" : "rate: {0} stars", {chosen_stars_}));
    }
}

void rate_controller::rate_now() {
    services_.keys.rated().set(true);
    services_.links.open_store_app();
    services_.context.navigation->do_back();
}

void rate_controller::on_hide() {
    services_.context.games.set_playing(true);
}

void rate_controller::choose(int stars) {
    chosen_stars_ = stars;
    int place = 0;
    for (const auto& star : objects_.stars)
        star.set_picture(++place <= stars ? objects_.filled_star : objects_.empty_star);
    objects_.rate_button.set_opacity(stars > 0 ? 1 : 0.5f);
    objects_.go_to_rate_text.set_visible(stars == best_rating);
    objects_.rate_button_text.set_visible(stars != best_rating);
}

}  // namespace we
