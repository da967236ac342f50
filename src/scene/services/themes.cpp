/*
 * Builds the theme popup: a scrolling grid with one button per theme, and an OK and a buy button
 * below it. It also prepares the screen's background, where a theme's picture can be shown over a
 * plain sky. The nodes are collected in theme_objects and handed to the themes service last, once
 * the buttons exist.
 */
#include "scene/reading_direction.h"
#include "scene/services/service_scenes.h"
#include "services/game_services.h"

namespace we {
namespace {

constexpr int columns = 3;
const vec2 cell{270, 540};
const vec2 spacing{28, 28};

// Shared by the theme buttons, with round corners, and the background, with a radius of 0.
constexpr box plain_sky(float radius) {
    return {.fill = style::sky, .radius = radius, .bottom_fill = style::cream};
}

node add_theme_button(game_services& services, node content, const bg_and_name_of_themes& theme) {
    constexpr float radius = 36;
    const node button = add_box(content, theme.name_of_theme, {.size = cell}, plain_sky(radius));
    button.set_image({.source = theme.them_bg, .fill = true, .radius = radius}).set_outline(style::selection);
    services.language.bind(add_label(button, "name", {{0, 205}, {240, 70}}, style::detail), theme.title);

    const node lock = add_box(button, "lock", {{0, -190}, {236, 92}}, {.fill = style::white, .radius = 46});
    add_icon(lock, "icon", {-80, 0}, 44, icon::lock, style::violet);
    add_label(lock, "Text", {{24, 0}, {156, 70}}, style::detail);
    mirror_places(services.language, lock.children());
    return button;
}

node add_theme_list(node panel, int themes) {
    const node content = add_group(panel, "list", {{0, 62}, {910, 1170}}).make_scroll_list("content");
    // Rounds up, so that a last row that is not full still counts: 7 themes give (7 + 2) / 3 = 3
    // rows.
    const int rows = (themes + columns - 1) / columns;
    // The width is kept and the height fitted to the rows, with one gap more than there are rows:
    // 3 rows give 3 * 568 + 28 = 1732.
    content.set_size({content.size().x, static_cast<float>(rows) * (cell.y + spacing.y) + spacing.y});
    return content.set_layout(grid_layout{.cell = cell, .spacing = spacing, .columns = columns});
}

}  // namespace

void build_themes(game_services& services) {
    const auto& screens = services.context.screens;
    const auto& themes = services.settings.themes;
    const node panel = add_closable_panel(services, screens.theme_panel, {970, 1520}, "THEMES");
    // Lighter than usual, so that a previewed theme shows through.
    screens.theme_panel.child("dimmer").set_fill(style::dimmer.with_alpha(0.25f));
    // OK and buy share this frame and so cover each other; neither is hidden here.
    const frame action{{0, -630}, {480, 160}};

    theme_objects objects{
        .bg = screens.background.set_box(plain_sky(0)).add_child("bg").fill_parent().set_image({.fill = true}),
        .ok_btn = add_captioned_button(services, panel, "ok_btn", action, style::orange, "OK"),
        .buy_btn = add_captioned_button(services, panel, "buy_btn", action, style::teal, "BUY"),
        .content = add_theme_list(panel, static_cast<int>(themes.size())),
    };
    // Needs the finished content node, hence after the initialiser. The buttons follow the order
    // of the themes in the settings.
    for (const auto& theme : themes) objects.buttons.push_back(add_theme_button(services, objects.content, theme));
    // Added before the next line collects the children, or the coin would stay on the left in
    // right-to-left languages.
    add_picture(objects.buy_btn, "coin", {{-160, 7}, {84, 84}}, "ui coin");
    mirror_places(services.language, objects.buy_btn.children());
    lay_out_in_reading_order(services.language, {objects.content});
    objects.ok_btn.on_tap([&context = services.context] { context.navigation->hide_message_("theme"); });
    services.themes.attach(std::move(objects));
}

}  // namespace we
