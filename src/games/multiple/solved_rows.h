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

/// Puts a small copy of the `rank`th solved row in its place, after a flight from the board that lasts `duration`.
/// The shelves of its line are shared out anew, and the rows already on them move to their new places meanwhile.
void move_equation(const solved_row_places& places, int rank, const board_view& view, const board_layout& layout,
                   const part_row& parts, seconds duration);

/// Shelves side by side share their line by the width that their rows need to be as tall as a shelf allows, an empty
/// shelf keeping room for its question mark. Each line keeps its reach and its gaps.
void share_shelves(const solved_row_places& places, int equation_count, bool rtl);

}  // namespace we
