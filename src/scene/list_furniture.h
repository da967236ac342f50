#pragma once

#include "scene/builders.h"

// What the pack lists and the level lists have in common.
namespace we {

/// The card of an item in a list's grid, whose items are 350 apart.
inline const vec2 list_item_size{316, 322};

/// The sheet that a list lies on, from the height `top` down past the bottom of the screen.
node add_list_sheet(node screen, float top);
/// A scroll list as wide as the screen between two heights. Returns its content, which is named `content_name`.
node add_list_scroll(node screen, std::string_view content_name, float top, float bottom = -canvas_size.y / 2);
/// The hidden template of a list's items: a card with the selection outline, switched off.
node add_list_item_template(node screen);
/// The orange button "play". Its "Text" is left empty.
node add_play_button(node screen, float y);

}  // namespace we
