/*
 * Lets the player pick, preview and buy background themes. A tap on an unlocked theme stores it as
 * the current one, while a tap on a locked theme only shows it and remembers its name for do_buy.
 * The locks and the current theme live in the stored keys, so mark and set_bg read them afresh and
 * must run after those keys are written.
 */
#include "services/theme_controller.h"

#include "services/game_services.h"

namespace we {
namespace {

constexpr std::string_view no_theme = "none";

}  // namespace

void theme_controller::attach(theme_objects objects) {
    objects_ = std::move(objects);
    for (std::size_t index = 0; index < objects_.buttons.size(); ++index) {
        // The handler keeps a reference to this name, so the settings' themes must stay where they
        // are. With more buttons than themes, at throws.
        const auto& name = services_.settings.themes.at(index).name_of_theme;
        objects_.buttons[index].on_tap([this, &name] { btn_click(name); });
    }
    objects_.buy_btn.on_tap([this] { do_buy(); });
}

void theme_controller::define_theme_btns() {
    for (const auto& theme : services_.settings.themes) {
        // Free themes are unlocked before mark runs below, as mark reads the locks to decide which
        // buttons show one.
        if (theme.coin_amount == 0) services_.keys.theme_is_unlocked(theme.name_of_theme).set(true);
    }
    selected_theme_name_.clear();
    mark(services_.keys.theme().get(), false);
    objects_.content.set_anchored_position({0, 0});
}

void theme_controller::set_bg() {
    const auto stored = services_.keys.theme();
    // A stored name that matches no theme is replaced for good by the remote default, not just for
    // this display.
    if (!find(stored.get())) stored.set(services_.remote.default_theme_name);
    show_background(stored.get());
}

void theme_controller::btn_click(const std::string& theme_name) {
    if (services_.keys.theme_is_unlocked(theme_name).get()) {
        select_theme(theme_name);
    } else {
        select_theme_fake(theme_name);
    }
}

void theme_controller::select_theme(const std::string& theme_name) {
    selected_theme_name_.clear();
    services_.keys.theme().set(theme_name);
    services_.keys.theme_is_unlocked(theme_name).set(true);
    mark(theme_name, false);
    set_bg();
}

void theme_controller::select_theme_fake(const std::string& theme_name) {
    selected_theme_name_ = theme_name;
    // The stored theme is left alone, which is why set_bg can undo a preview.
    mark(theme_name, true);
    show_background(theme_name);
}

void theme_controller::do_buy() {
    // The button stays in view after a purchase, with nothing left to buy.
    const auto* theme = find(selected_theme_name_);
    // select_theme clears the name under preview, so a second tap after a purchase normally ends
    // here without another charge.
    if (!theme) return;
    auto& navigation = *services_.context.navigation;
    if (services_.wallet.get_amount_of_player_coins() < theme->coin_amount) return navigation.show_message_("shop");

    // The price is passed as a negative amount: a theme for 200 gives -200.
    services_.flights.lost_some_coins(-theme->coin_amount, objects_.buy_btn);
    // The name comes from the settings and not from selected_theme_name_, because select_theme
    // clears that string before using its argument.
    select_theme(theme->name_of_theme);
    // select_theme has just swapped the buy button for the ok button; this swaps them back.
    mark(theme->name_of_theme, true);
    navigation.hide_message_("theme with delay");
}

void theme_controller::mark(const std::string& theme_name, bool for_sale) const {
    for (std::size_t index = 0; index < objects_.buttons.size(); ++index) {
        const auto& theme = services_.settings.themes[index];
        const auto button = objects_.buttons[index].enable_outline(theme.name_of_theme == theme_name);
        button.child("lock").set_visible(!services_.keys.theme_is_unlocked(theme.name_of_theme).get());
        button.child("lock/Text").set_text(services_.language.caption("{0}<sprite index=0>", {theme.coin_amount}));
    }
    objects_.ok_btn.set_visible(!for_sale);
    objects_.buy_btn.set_visible(for_sale);
}

void theme_controller::show_background(const std::string& theme_name) const {
    const bool visible = theme_name != no_theme;
    if (const auto* theme = find(theme_name)) objects_.bg.set_picture(theme->them_bg);
    objects_.bg.set_visible(visible);
    for (const auto& background : down_bg_main) background.set_visible(visible);
}

const bg_and_name_of_themes* theme_controller::find(const std::string& theme_name) const {
    // With two themes of one name, the later one wins.
    const bg_and_name_of_themes* last_match = nullptr;
    for (const auto& theme : services_.settings.themes) {
        if (theme.name_of_theme == theme_name) last_match = &theme;
    }
    return last_match;
}

}  // namespace we
