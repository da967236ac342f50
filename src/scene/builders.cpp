/*
 * Builds the labels, cards, buttons and popup panels of the screens out of engine nodes. add_group
 * makes and places a child, and the other builders add a box, a label or a picture to such a
 * child, then combine the results. Whatever stands on a card or button is raised by half of its
 * edge, to look centred on the face.
 */
#include "scene/builders.h"

#include <algorithm>

#include "base/text.h"

namespace we {
namespace {

/// The face of a card or button is above its lower edge, and so is the centre of what it shows.
float face_center_y(const box& look) {
    return look.edge / 2;
}

/// Stretches over that share of the parent's face.
node add_inset(node card, std::string_view name, vec2 share) {
    // Anchors are shares of the parent: a share of 0.78 runs from 0.11 to 0.89. The card needs its
    // box before this call, because the edge is read from it once, just below.
    const node inset = card.add_child(name).fill_parent().set_anchors(0.5f - share / 2.f, 0.5f + share / 2.f);
    return inset.set_anchored_position({0, face_center_y(card.box_look())});
}

}  // namespace

node add_group(node parent, std::string_view name, frame where) {
    return parent.add_child(name).set_size(where.size).set_anchored_position(where.at);
}

node add_box(node parent, std::string_view name, frame where, const box& look) {
    return add_group(parent, name, where).set_box(look);
}

node add_label(node parent, std::string_view name, frame where, float text_size, color ink) {
    return add_group(parent, name, where).set_label({.max_size = text_size, .ink = ink});
}

node add_picture(node parent, std::string_view name, frame where, std::string_view picture_name) {
    return add_group(parent, name, where).set_picture(picture(picture_name));
}

node add_icon(node parent, std::string_view name, vec2 at, float size, icon shape, color ink) {
    // The glyph is ordinary text in the icon font, in a square a quarter larger than its size.
    return add_group(parent, name, {at, vec2{size * 1.25f}})
        .set_label({.text = to_utf8(static_cast<char32_t>(shape)), .max_size = size, .ink = ink, .face = font::icons});
}

node add_tile(node parent, std::string_view name, frame where) {
    const node tile = add_box(parent, name, where, style::card);
    add_inset(tile, "Image", {0.78f, 0.74f});
    add_inset(tile, "Text", {0.86f, 0.74f}).set_label({.max_size = 64, .ink = style::ink});
    return tile;
}

node add_button(node parent, std::string_view name, frame where, color fill, icon shape) {
    const node button = add_box(parent, name, where, style::button(fill));
    const float y = face_center_y(button.box_look());
    const float text_size = std::min(where.size.y * 0.42f, 96.f);
    // An icon takes its room from the text, which also moves right. On a button of 520 by 172 the
    // text size is about 72 and the icon room 108, so the icon's square ends near -128 and the
    // text area begins near -126.
    const float icon_room = shape == icon::none ? 0 : text_size * 1.5f;
    const vec2 text_area{where.size.x - 72 - icon_room, where.size.y * 0.76f};
    add_label(button, "Text", {{icon_room * 0.4f, y}, text_area}, text_size, style::white);
    if (shape != icon::none) {
        add_icon(button, "icon", {(icon_room - where.size.x) / 2 + 28, y}, text_size * 1.1f, shape, style::white);
    }
    return button;
}

node add_stacked_button(node parent, std::string_view name, frame where, color fill, icon shape) {
    const node button = add_box(parent, name, where, style::button(fill));
    const float height = where.size.y;
    // Shares of the height keep the two apart: the icon's square reaches down to -0.05 of it, and
    // the caption's area begins at -0.07.
    add_icon(button, "icon", {0, height * 0.2f}, height * 0.4f, shape, style::white);
    // Close to the sides, so that a caption with a count, such as "REMOVE 4", keeps the size of its neighbours'.
    add_label(button, "Text", {{0, height * -0.22f}, {where.size.x - 16, height * 0.3f}}, height * 0.24f, style::white);
    return button;
}

node add_icon_button(node parent, std::string_view name, vec2 at, icon shape) {
    const node button = add_box(parent, name, {at, {136, 140}}, style::card);
    add_icon(button, "icon", {0, face_center_y(style::card)}, 80, shape);
    return button;
}

node add_popup_panel(node popup, vec2 size) {
    // Far larger than the canvas, so that it still covers it while the popup scales in and out, and fades as a whole.
    add_box(popup, "dimmer", {.size = canvas_size * 1000.f}, {.fill = style::dimmer});
    popup.set_modal(true);
    // A copy, so the larger radius stays out of the shared card style.
    auto look = style::card;
    look.radius = 64;
    const node panel = add_box(popup, "panel", {.size = size}, look);
    // The ribbon's centre is 10 below the panel's top edge, so 72 of its 164 stand out above. The
    // title is a child of the panel, not of the ribbon, and therefore adds ribbon.at to its own
    // offset.
    const frame ribbon{{0, size.y / 2 - 10}, {size.x - 240, 164}};
    add_box(panel, "ribbon", ribbon, style::button(style::violet));
    add_label(panel, "title", {ribbon.at + vec2{0, 7}, ribbon.size - vec2{60, 44}}, style::heading, style::white);
    return panel;
}

node add_close_button(node panel) {
    auto look = style::button(style::orange);
    look.radius = 62;
    look.edge = 10;
    // Needs the panel's final size. The button overhangs the corner by 18 at the right and 34 at
    // the top.
    const node button = add_box(panel, "close", {panel.size() / 2.f - vec2{44, 30}, {124, 128}}, look);
    add_icon(button, "icon", {0, face_center_y(look)}, 68, icon::close, style::white);
    return button;
}

}  // namespace we
