#pragma once

#include <string_view>

#include "engine/node.h"
#include "scene/icons.h"
#include "scene/style.h"

// The few shapes that every screen is made of. Places are the offsets of centres from the parent's centre.
namespace we {

struct frame {
    vec2 at{0};
    vec2 size{0};
};

/// Shows nothing: a container or a marker.
node add_group(node parent, std::string_view name, frame where);
node add_box(node parent, std::string_view name, frame where, const box& look);
node add_label(node parent, std::string_view name, frame where, float text_size, color ink = style::ink);
node add_picture(node parent, std::string_view name, frame where, std::string_view picture_name = {});
node add_icon(node parent, std::string_view name, vec2 at, float size, icon shape, color ink = style::ink);

/// A white card with the children "Image" and "Text", which stretch with it.
node add_tile(node parent, std::string_view name, frame where);

/// A coloured button with a label "Text" and, if it has one, an "icon" at its left.
node add_button(node parent, std::string_view name, frame where, color fill, icon shape = icon::none);
/// A coloured button with its "icon" above its "Text".
node add_stacked_button(node parent, std::string_view name, frame where, color fill, icon shape);
/// A small white button that shows only its "icon".
node add_icon_button(node parent, std::string_view name, vec2 at, icon shape);

/// Dims the screen behind `popup` and returns its white "panel", whose ribbon holds the label "title".
node add_popup_panel(node popup, vec2 size);
/// The round button on a panel's corner.
node add_close_button(node panel);

}  // namespace we
