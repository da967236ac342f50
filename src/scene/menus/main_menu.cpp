#include "scene/menus/menu_kit.h"
#include "scene/reading_direction.h"

namespace we {
namespace {

/// The splash's logo stands where the menu's does, so that only the splash's sky needs to fade.
constexpr float logo_y = 490;

/// The game's name over sun + flower = sunflower.
void add_logo(const menu_kit& kit, node parent, float y) {
    const node logo = add_group(parent, "logo", {{0, y}, {1000, 760}});
    kit.text(logo, "name", {{0, 200}, {960, 400}}, 156, "WORD\nEQUATIONS");

    constexpr float step = 345;
    constexpr float row_y = -205;
    float x = -step;
    std::vector<node> equation;
    for (const char* name : {"ui sun", "ui flower", "ui sunflower"}) {
        equation.push_back(add_tile(logo, name, {{x, row_y}, {216, 228}}));
        equation.back().child("Image").set_picture(picture(name));
        x += step;
    }
    equation.push_back(add_label(logo, "plus", {{-step / 2, row_y + 6}, vec2{120}}, 96));
    equation.back().set_text("+");
    equation.push_back(add_label(logo, "equals", {{step / 2, row_y + 6}, vec2{120}}, 96));
    equation.back().set_text("=");
    // It reads as the levels' rows do: from the right in a right-to-left language.
    mirror_places(kit.services.language, std::move(equation));
}

void add_main_button(const menu_kit& kit, std::string_view name, float y, float height, color fill, icon shape,
                     std::string english) {
    const node label = kit.button(kit.screens.main_menu, name, {{0, y}, {760, height}}, fill, {}).child("Text");
    // The icon is a letter of the label, so the two stay together whatever the caption's length. It comes first in
    // reading order, which is on the right in a right-to-left language.
    game_language& language = kit.services.language;
    const auto write = [&language, label, shape, english] {
        const auto glyph = to_utf8(static_cast<char32_t>(shape));
        const auto caption = language.caption(english);
        label.set_text(language.rtl() ? caption + " " + glyph : glyph + " " + caption);
    };
    write();
    language.on_change(write);
}

void add_bottom_row(const menu_kit& kit) {
    constexpr float row_y = -1045;
    constexpr std::pair<const char*, icon> buttons[] = {
        {"theme_button", icon::palette},  {"language_button", icon::language}, {"leaderboards_button", icon::bar_chart},
        {"rate_button_menu", icon::star}, {"credits_button", icon::info},      {"privacy_button", icon::shield},
    };
    constexpr float step = 172;

    // Only a themed background needs a panel behind the buttons.
    const node menu = kit.screens.main_menu;
    const node panel = add_box(menu, "down_bg_main", {{0, row_y}, {1070, 200}}, style::sheet).hide();
    kit.services.themes.down_bg_main.push_back(panel);
    const node tint = add_box(panel, "down_bg", {}, style::sheet).fill_parent().set_opacity(0.12f);
    kit.controller.set_bottom_panels({.down_bg = {tint}, .orange = style::orange, .blue = style::teal});

    float x = -step * (std::size(buttons) - 1) / 2;
    std::vector<node> row;
    for (const auto& [name, shape] : buttons) {
        row.push_back(kit.controller.bind(add_icon_button(menu, name, {x, row_y}, shape)));
        x += step;
    }
    mirror_places(kit.services.language, std::move(row));
}

}  // namespace

void build_splash_and_main_menu(const menu_kit& kit) {
    const node splash = kit.screens.splash.set_solid(true);
    add_box(splash, "sky", {}, {.fill = style::sky, .bottom_fill = style::cream}).fill_parent();
    add_logo(kit, splash, logo_y);

    const node menu = kit.screens.main_menu;
    add_logo(kit, menu, logo_y);
    add_main_button(kit, "play_button", -190, 232, style::orange, icon::play, "PLAY");
    add_main_button(kit, "modes_button", -450, 180, style::teal, icon::grid, "MODES");
    add_main_button(kit, "daily_puzzle_button", -680, 180, style::violet, icon::calendar, "DAILY PUZZLE");
    add_bottom_row(kit);
}

}  // namespace we
