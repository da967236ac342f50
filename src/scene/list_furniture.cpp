/*
 * Builds the sheet, scroll area, item template and play button that list screens are put together
 * from.
 */
#include "scene/list_furniture.h"

namespace we {
namespace {

// Turns two heights into a centre and a size: 400 and -600 give -100 and 1000.
frame band(float top, float bottom) {
    return {{0, (top + bottom) / 2}, {canvas_size.x, top - bottom}};
}

}  // namespace

node add_list_sheet(node screen, float top) {
    // Ends one radius below the screen, which keeps the rounded lower corners out of sight.
    const float hidden_corners = -canvas_size.y / 2 - style::sheet.radius;
    return add_box(screen, "sheet", band(top, hidden_corners), style::sheet);
}

node add_list_scroll(node screen, std::string_view content_name, float top, float bottom) {
    return add_group(screen, "scroll", band(top, bottom)).make_scroll_list(content_name);
}

node add_list_item_template(node screen) {
    return add_box(screen, "item template", {.size = list_item_size}, style::card).set_outline(style::selection).hide();
}

node add_play_button(node screen, float y) {
    return add_button(screen, "play", {{0, y}, {520, 172}}, style::orange);
}

}  // namespace we
