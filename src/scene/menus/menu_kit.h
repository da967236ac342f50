#pragma once

#include <string>
#include <string_view>

#include "navigation/panel_controller.h"
#include "scene/builders.h"

namespace we {

class scene_parts;

/// The builders of the menus and their popups. Texts are given in English and follow the language; they bring their own
/// line breaks. Buttons get their listeners by their names.
struct menu_kit {
    node text(node parent, std::string_view name, frame where, float size, std::string english,
              color ink = style::ink) const;
    node button(node parent, std::string_view name, frame where, color fill, std::string english) const;
    /// A tinted card that is a button.
    node card(node parent, std::string_view name, frame where, color tint) const;

    /// A popup's panel with its title and the corner button.
    node panel(node popup, vec2 size, std::string title) const;
    /// The usual popup: a picture, the label "message" and room for one row of buttons. Without an English text the
    /// message is left for the popup's opening to fill.
    node dialog(node popup, std::string title, std::string_view picture_name, std::string message = {}) const;
    /// A dialog with a pack's picture at "Button/Image".
    node pack_dialog(node popup, std::string title) const;
    /// The only button of a dialog or panel.
    node answer(node panel, std::string_view name, std::string english) const;

    game_services& services;
    screen_objects& screens;
    panel_controller& controller;
};

namespace dialog_layout {
inline const vec2 size{900, 1060};
inline const frame picture{{0, 230}, {290, 290}};
inline const frame message{{0, -98}, {820, 236}};
inline const vec2 half_button{380, 170};
constexpr float half_button_x = 205;
/// From the panel's lower edge to the middle of its buttons.
constexpr float button_rise = 170;
}  // namespace dialog_layout

/// A label that shrinks to fit and never wraps.
node add_line_label(node parent, std::string_view name, frame where, float size, color ink = style::ink);

void build_top_bar(const menu_kit& kit, scene_parts& parts);
void build_splash_and_main_menu(const menu_kit& kit);
void build_mode_choices(const menu_kit& kit);
void build_offer_popups(const menu_kit& kit);
void build_notice_popups(const menu_kit& kit);
void build_reward_popups(const menu_kit& kit);

}  // namespace we
