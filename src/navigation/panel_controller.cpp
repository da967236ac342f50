/*
 * Starts the game's navigation and is the door through which other code reaches it. Messages come
 * in through the context, are checked against what outsiders may open or close, and go on to the
 * navigator, which does the work. At start the controller resets the pack filters, shows the menu
 * under the splash and offers the gift once the splash has gone.
 */
#include "navigation/panel_controller.h"

#include <algorithm>

#include "base/log.h"
#include "navigation/back_chain.h"
#include "navigation/button_actions.h"
#include "navigation/button_bindings.h"
#include "navigation/rewards.h"
#include "services/family_frontiers.h"

namespace we {
namespace {

/// What only the controller's own buttons and the back key open.
constexpr std::string_view private_openings[] = {"credits", "privacy", "exit", "language"};

/// All that others may close.
constexpr std::string_view public_closings[] = {
    "play",
    "word equation",
    "gift",
    "theme",
    "theme with delay",
    "rate",
    "rate get 200 coins",
    "shop",
    "no buy",
    "levels",
    "levels__",
    "levels tile puzz",
    "daily puzzle",
    "level reward",
    "level reward close",
    "master level reward",
    "master level reward close",
    "word level reward",
    "word level reward close",
    "pro level reward",
    "pro level reward close",
    "tile puzz level reward close",
    "topiced level reward close",
    "bonus level reward close",
    "main pack reward",
};

bool lists(const auto& keys, std::string_view key) {
    return std::ranges::find(keys, key) != std::end(keys);
}

}  // namespace

// The navigator gets the component's own node as root for its routines and tweens, so the base
// must be built before `nav_`.
panel_controller::panel_controller(game_services& services)
    : component(services.context.screens.screen_layer.parent()), nav_(services, object()) {
    // Others call through this pointer, so the controller must stay alive as long as messages are
    // sent.
    services.context.navigation = this;
}

node panel_controller::bind(node button) {
    bind_button(nav_, button);
    return button;
}

// Openings are allowed unless listed as private, and a private key is dropped without a log entry.
// Closings work the other way round: unless listed as public they are refused and logged.
void panel_controller::show_message_(std::string key) {
    if (!lists(private_openings, key)) nav_.open(key);
}

void panel_controller::hide_message_(std::string key) {
    if (!lists(public_closings, key)) return log_fault("The message \"{}\" is not one that others may close", key);
    nav_.close(key);
}

void panel_controller::promise_reward(std::string key) {
    // The `we::` is needed: without it the name would find this member function instead of the
    // free one.
    we::promise_reward(nav_, key);
}

void panel_controller::do_back() {
    step_back(nav_);
}

void panel_controller::do_button(std::string action, node button) {
    start_action(nav_, action, button);
}

// The language is set before the frontiers are moved, so that step already works with the new one.
void panel_controller::change_language(std::string language) {
    nav_.services.language.set_language(std::move(language));
    move_family_frontiers_past_finished_packs(nav_.services);
    nav_.close("language");
}

// The menu is shown before the splash routine starts, because the splash fades away to reveal it.
void panel_controller::on_start() {
    for (const char* family : {"others", "topiced", "tile_puzz", "all"}) {
        nav_.services.keys.show_all_packs(family).set(true);
    }
    move_family_frontiers_past_finished_packs(nav_.services);
    nav_.services.device.keep_display_awake();
    show_sound_switch(nav_, nav_.screens.top_bar.child("sound_button"));
    nav_.colour_bottom_panels();
    nav_.screens.main_menu.show();
    nav_.run(show_splash());
}

routine panel_controller::show_splash() {
    const node splash = nav_.screens.splash.show();
    co_await delay(2s);
    // Done before the fade, so the background is in place when the sky begins to clear.
    nav_.services.themes.set_bg();
    // Its logo lies on the menu's own, which shows through as the sky fades: fading the logo with it would pale
    // the one under the other.
    co_await tweens.fade(splash.child("sky"), 0, 1s);
    splash.set_opacity(0).hide();
    // Last, so the gift popup does not open under the splash.
    nav_.offer_gift();
}

}  // namespace we
