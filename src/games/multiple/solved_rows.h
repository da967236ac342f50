#pragma once

#include "games/common/board_view.h"

namespace we {

struct solved_row_places {
    node equations;  ///< holds the rows
    node equation_1, equation_2, equation_3, equation_4;
    node equation_1_middle, equation_3_middle;

    /// For the row solved as the `rank`th, from 1. The row that ends a level has no place.
    node place_for(int rank, int equation_count) const;
};

/// Puts a small copy of a solved row in its place, after a flight from the board that lasts `duration`.
void move_equation(const solved_row_places& places, node place, const board_view& view, const board_layout& layout,
                   const part_row& parts, seconds duration);

}  // namespace we
