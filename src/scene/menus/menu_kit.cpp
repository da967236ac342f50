/*
 * Makes the labels, buttons, cards and popup panels of the menus, each builder resting on a
 * simpler one: `pack_dialog` on `dialog`, that on `panel` and `text`, and `answer` on `button`.
 * Whatever can be pressed passes through `controller.bind`, and an English text is bound to the
 * language unless it is empty.
 */
#include "scene/menus/menu_kit.h"

#include "scene/reading_direction.h"

namespace we {
namespace {

// Changes only the wrapping: the look is read, altered and written back, so size and colour
// survive.
node never_wrap(node label) {
    auto look = label.label_look();
    look.wrap = false;
    return label.set_label(look);
}

}  // namespace

node add_line_label(node parent, std::string_view name, frame where, float size, color ink) {
    return never_wrap(add_label(parent, name, where, size, ink));
}

// An empty text leaves the label unbound, so whoever fills it later must also see to language
// changes.
node menu_kit::text(node parent, std::string_view name, frame where, float size, std::string english, color ink) const {
    const node label = add_line_label(parent, name, where, size, ink);
    return english.empty() ? label : services.language.bind(label, std::move(english));
}

node menu_kit::button(node parent, std::string_view name, frame where, color fill, std::string english) const {
    const node made = add_button(parent, name, where, fill);
    const node label = never_wrap(made.child("Text"));
    if (!english.empty()) services.language.bind(label, std::move(english));
    return controller.bind(made);
}

node menu_kit::card(node parent, std::string_view name, frame where, color tint) const {
    box look = style::card;
    look.fill = tint;
    // The edge is a darker shade of the tint, so each card's border matches its fill.
    look.edge_color = tint.darkened(0.88f);
    return controller.bind(add_box(parent, name, where, look));
}

node menu_kit::panel(node popup, vec2 size, std::string title) const {
    const node made = add_popup_panel(popup, size);
    const node label = never_wrap(made.child("title"));
    if (!title.empty()) services.language.bind(label, std::move(title));
    mirror_places(services.language, {controller.bind(add_close_button(made))});
    return made;
}

node menu_kit::dialog(node popup, std::string title, std::string_view picture_name, std::string message) const {
    const node made = panel(popup, dialog_layout::size, std::move(title));
    // `pack_dialog` passes no picture, since it puts a tile in the same frame.
    if (!picture_name.empty()) add_picture(made, "picture", dialog_layout::picture, picture_name);
    text(made, "message", dialog_layout::message, style::body, std::move(message));
    return made;
}

node menu_kit::pack_dialog(node popup, std::string title) const {
    const node made = dialog(popup, std::move(title), {});
    add_tile(made, "Button", dialog_layout::picture).set_fill(style::mist);
    return made;
}

node menu_kit::answer(node panel, std::string_view name, std::string english) const {
    // Heights count from the panel's middle, so the lower edge is at minus half its height: for a
    // dialog 1060 high, 170 - 530 = -360.
    const frame where{{0, dialog_layout::button_rise - panel.size().y / 2}, {560, 180}};
    return button(panel, name, where, style::orange, std::move(english));
}

}  // namespace we
