/*
 * Works out where the visible children of a container go, as a row or as a grid, and writes the
 * places to their handles. The type held in the rule picks the `arrange` overload, and both
 * overloads work in the container's local space.
 */
#include "engine/layout.h"

#include <algorithm>

#include "engine/node.h"

namespace we {
namespace {

void center_at(const node& child, vec2 place) {
    // A position names the pivot, so the centre's offset from it is taken off. A child of 100 by
    // 100 pivoted at its bottom left goes to (-50, -50) to be centred on (0, 0).
    child.set_local_position(place - child.local_rect().center());
}

void arrange(const std::vector<node>& children, const rect& area, const horizontal_layout& row) {
    // Starts one gap short because the loop adds a gap per child: two children of 100 with spacing
    // 10 make 210, and their centres fall at -55 and 55 from the middle.
    float width = -row.spacing;
    for (const node& child : children) width += child.size().x + row.spacing;
    const float side = row.right_to_left ? -1 : 1;
    float edge = area.center().x - side * width / 2;
    for (const node& child : children) {
        center_at(child, {edge + side * child.size().x / 2, area.center().y});
        edge += side * (child.size().x + row.spacing);
    }
}

void arrange(const std::vector<node>& children, const rect& area, const grid_layout& grid) {
    const int count = static_cast<int>(children.size());
    // Keeps the divisions below from dividing by zero.
    const int columns = std::max(1, grid.columns);
    // Rounds up: 7 children in 3 columns need 3 rows.
    const int rows = (count + columns - 1) / columns;
    const vec2 pitch = grid.cell + grid.spacing;
    const float first_row_y = grid.center_vertically ? area.center().y + pitch.y * static_cast<float>(rows - 1) / 2
                                                     : area.max.y - grid.cell.y / 2;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        // In that example the last row holds 7 - 6 = 1 child, so it counts one place and the child
        // lands in the middle.
        const int places = grid.center_last_row ? std::min(columns, count - row * columns) : columns;
        const float from_center = pitch.x * (static_cast<float>(index % columns) - static_cast<float>(places - 1) / 2);
        children[index].set_size(grid.cell);
        center_at(children[index], {area.center().x + (grid.right_to_left ? -from_center : from_center),
                                    first_row_y - pitch.y * static_cast<float>(row)});
    }
}

}  // namespace

void arrange_children(const node& container, const layout& rule) {
    auto children = container.children();
    // Hidden children leave no gap, as they are gone before anything is measured.
    std::erase_if(children, [](const node& child) { return !child.visible(); });
    std::visit([&](const auto& kind) { arrange(children, container.local_rect(), kind); }, rule);
}

}  // namespace we
