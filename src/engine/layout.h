#pragma once

#include <variant>

#include "engine/geometry.h"

namespace we {

class node;

/// Puts the visible children side by side at their own sizes, centred both ways.
struct horizontal_layout {
    float spacing = 0;
    bool right_to_left = false;  ///< the first child on the right
};

/// Gives the visible children one size and puts them in rows, from the top, centred between the sides.
struct grid_layout {
    vec2 cell{100};
    vec2 spacing{0};
    int columns = 1;
    bool right_to_left = false;
    bool center_vertically = true;
    bool center_last_row = false;
};

using layout = std::variant<horizontal_layout, grid_layout>;

void arrange_children(const node& container, const layout& rule);

}  // namespace we
