#include "scene/menus/menu_kit.h"
#include "scene/reading_direction.h"
#include "scene/scene_parts.h"

namespace we {
namespace {

/// The bar's corner holds the sound and EXIT buttons on the main menu, and the back button everywhere else. They
/// stand on the bar, not on the menu, so that they keep still while the menu slides in under the coins and gems.
class corner_button_switch final : public component {
public:
    corner_button_switch(node main_menu, std::vector<node> menu_buttons, node back_button)
        : component(main_menu), menu_buttons_(std::move(menu_buttons)), back_button_(back_button) {}

private:
    void on_show() override { show_for_menu(true); }
    void on_hide() override { show_for_menu(false); }
    void show_for_menu(bool on_menu) const {
        for (const node& button : menu_buttons_) button.set_visible(on_menu);
        back_button_.set_visible(!on_menu);
    }

    std::vector<node> menu_buttons_;
    node back_button_;
};

/// Returns the icon that coins or gems fly to.
node add_counter(const menu_kit& kit, std::string_view name, float x, float width, currency kind) {
    const frame where{{x, style::top_bar_y + 4}, {width, style::smallest_tap_target}};
    const node pill = add_box(kit.screens.top_bar, name, where, {.fill = style::white, .radius = where.size.y / 2});
    kit.controller.bind(pill);
    // Room on both sides, so that the amount keeps clear of the picture and the «+»; one too long for it is shortened.
    const node amount = add_line_label(pill, "amount", {{8, 0}, {width - 212, 80}}, style::body);
    kit.services.wallet.add_label(kind, amount, style::smallest_letters);
    const node plus = add_box(pill, "plus", {{width / 2 - 54, 0}, vec2{54}}, {.fill = style::green, .radius = 27});
    add_icon(plus, "icon", {0, 0}, 44, icon::add, style::white);
    const node icon =
        add_picture(pill, "Image", {{62 - width / 2, 0}, vec2{72}}, kind == currency::coins ? "ui coin" : "ui gem");
    mirror_places(kit.services.language, pill.children());
    return icon;
}

}  // namespace

void build_top_bar(const menu_kit& kit, scene_parts& parts) {
    const node bar = kit.screens.top_bar;
    const vec2 corner{-455, style::top_bar_y};
    const node back = kit.controller.bind(add_icon_button(bar, "back_button", corner, icon::arrow_back));
    const node sound = kit.controller.bind(add_icon_button(bar, "sound_button", corner, icon::sound_on));
    const node on = sound.child("icon").set_name("on");
    add_icon(sound, "off", on.anchored_position(), on.label_look().max_size, icon::sound_off, style::soft_ink);
    const node exit = kit.controller.bind(add_icon_button(bar, "exit_button", {-295, style::top_bar_y}, icon::power));
    parts.make<corner_button_switch>(kit.screens.main_menu, std::vector{sound, exit}, back);

    balance_flights& flights = kit.services.flights;
    // As wide as the bar lets them be beside the menu's two corner buttons, for the longest amounts.
    flights.coin.counter_icon = add_counter(kit, "shop_button_1", -10, 386, currency::coins);
    flights.gem.counter_icon = add_counter(kit, "gem_shop_button_1", 365, 334, currency::gems);
    // Going back leads against the way of reading.
    mirror_places(kit.services.language, bar.children());
    turn_round(kit.services.language, {back.child("icon")});
}

}  // namespace we
