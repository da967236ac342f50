/*
 * Runs a coin shop or a gem shop, depending on the profile it is given, which ties each row to a
 * product name, a remote amount and a label format. The constructor binds the buttons; showing the
 * popup pauses the games and fills the labels. A tap on a pack goes to the purchases service,
 * whose callback leads to do_purchase or purchase_failed. A tap on the video row names the reward
 * and then calls the ads service.
 */
#include "services/shop_controller.h"

#include <algorithm>

#include "services/game_services.h"

namespace we {
namespace {

using texts = language_font_and_font_size;

constexpr float no_video_opacity = 0.3f;

}  // namespace

// The rows hold pointers to members and not numbers, so a label and a later credit each read the
// remote value at the moment they need it.
const shop_profile coin_shop_profile{
    .sells = currency::coins,
    .packs = {{
        {"coins_00001", &remote_values::coin_1, &texts::coin_1_amount_shop},
        {"coins_00002", &remote_values::coin_2, &texts::coin_2_amount_shop},
        {"coins_00003", &remote_values::coin_3, &texts::coin_3_amount_shop},
        {"coins_00004", &remote_values::coin_4, &texts::coin_4_amount_shop},
        {"coins_00005", &remote_values::coin_5, &texts::coin_5_amount_shop},
    }},
    .video = {"coins", &remote_values::video_reward, &texts::coin_amount_video_reward},
};

const shop_profile gem_shop_profile{
    .sells = currency::gems,
    .packs = {{
        {"gem_01", &remote_values::gem_1, &texts::gem_1_amount_shop},
        {"gem_02", &remote_values::gem_2, &texts::gem_2_amount_shop},
        {"gem_03", &remote_values::gem_3, &texts::gem_3_amount_shop},
        {"gem_04", &remote_values::gem_4, &texts::gem_4_amount_shop},
        {"gem_05", &remote_values::gem_5, &texts::gem_5_amount_shop},
    }},
    .video = {"gem", &remote_values::video_reward_gem, &texts::gem_amount_video_reward},
};

shop_controller::shop_controller(game_services& services, node popup, const shop_profile& profile,
                                 const shop_objects& objects)
    : component(popup), services_(services), profile_(profile), objects_(objects) {
    for (std::size_t index = 0; index < packs_in_a_shop; ++index) {
        // The index is captured by value, as the loop variable is gone by the time of a tap. Row 0
        // of the popup sells pack 0 of the profile, so both arrays must keep the same order.
        objects_.packs[index].button.on_tap([this, index] { buy(profile_.packs[index]); });
    }
    objects_.video.button.on_tap([this] { watch_video(); });
}

void shop_controller::on_show() {
    services_.context.games.set_playing(false);
    start_ambient(define_video_reward_statue());
    for (std::size_t index = 0; index < packs_in_a_shop; ++index)
        fill_label(objects_.packs[index], profile_.packs[index]);
    fill_label(objects_.video, profile_.video);
}

void shop_controller::on_hide() {
    const auto& screens = services_.context.screens;
    const bool over_hint_dialog =
        screens.request_for_hint_equation_add.shown() || screens.request_for_hint_equation_remove.shown();
    // A hint dialog that is still shown needs the games to stay paused. Closing the gem shop does
    // not resume them either.
    if (profile_.sells == currency::coins && !over_hint_dialog) services_.context.games.set_playing(true);
}

routine shop_controller::define_video_reward_statue() {
    for (;;) {
        // Looked at again every half second, so the button follows a video that becomes available
        // or runs out meanwhile. The loop has no exit of its own.
        objects_.video.button.set_opacity(services_.ads.available() ? 1 : no_video_opacity);
        co_await delay(0.5s);
    }
}

void shop_controller::fill_label(const shop_row& row, const shop_offer& offer) const {
    const game_language& language = services_.language;
    row.label.set_text(language.fill_in(language.text().*offer.format, {services_.remote.*offer.amount}));
}

void shop_controller::buy(const shop_offer& pack) {
    // The callback keeps a reference to the pack, so the profile must outlive the purchase. The
    // two profiles above last as long as the program.
    services_.outside.purchases->buy(std::string(pack.name), [this, &pack](bool completed) {
        if (completed) {
            do_purchase(pack.name);
        } else {
            purchase_failed();
        }
    });
}

void shop_controller::purchase_failed() {
    services_.context.navigation->show_message_("no buy");
}

void shop_controller::do_purchase(std::string_view product) {
    const auto pack = std::ranges::find(profile_.packs, product, &shop_offer::name);
    if (pack == profile_.packs.end()) return;
    // Either shop closes the coin shop, so the gem shop stays open.
    services_.context.navigation->hide_message_("shop");
    const int amount = services_.remote.*pack->amount;
    if (profile_.sells == currency::coins) {
        services_.flights.get_some_coins(amount);
    } else {
        services_.flights.get_some_gems(amount);
    }
}

void shop_controller::watch_video() {
    // The button is dimmed then, but a tap on it must still be answered.
    if (!services_.ads.available()) return services_.context.navigation->show_message_("no ad");
    // Set before the call, so the ads service already holds the reward's name when it starts.
    services_.ads.which_reward_name = profile_.video.name;
    services_.ads.nomayesh();
}

}  // namespace we
