#pragma once

#include <vector>

#include "content/level.h"

namespace we {

/// How many parts the top row of a preview takes.
enum class first_row {
    pictures,           ///< as many as there are pictures
    pictures_in_fives,  ///< what is left of the pictures after rows of five, or five
    by_remainder,       ///< three to five, so that the last row is not left nearly empty
    three,
};

/// How the other parts are dealt to the rows below it.
enum class lower_rows { balanced, fives };

/// The parts in each row, from the top. Too few or too many for the rule stand in rows of five.
std::vector<int> preview_rows(const std::vector<level_part>& parts, first_row first, lower_rows lower);

}  // namespace we
