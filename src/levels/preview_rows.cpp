/*
 * Works out how many parts stand in each row of a level's preview. A rule sizes the top row and
 * the rest is dealt below it, unless the total does not suit the rule.
 */
#include "levels/preview_rows.h"

#include "widgets/board_geometry.h"

namespace we {
namespace {

constexpr int most_lower_rows = 3;

int first_row_size(const std::vector<level_part>& parts, first_row rule) {
    const int pictures = picture_count(parts);
    switch (rule) {
    case first_row::pictures:
        return pictures;
    case first_row::pictures_in_fives:
        // 7 pictures give a top row of 2, and 10 give 5 instead of 0.
        return pictures % parts_per_row == 0 ? parts_per_row : pictures % parts_per_row;
    case first_row::by_remainder:
        return first_row_by_count(static_cast<int>(parts.size()));
    case first_row::three:
        break;
    }
    return 3;
}

}  // namespace

std::vector<int> preview_rows(const std::vector<level_part>& parts, first_row first, lower_rows lower) {
    const auto count = static_cast<int>(parts.size());
    const int top = first_row_size(parts, first);
    // With a top row of 3, 4 to 18 parts follow the rule; 3 or 19 fall back.
    const bool rule_fits = top <= parts_per_row && count > top && count - top <= most_lower_rows * parts_per_row;
    auto rows = !rule_fits                      ? full_rows(parts_per_row, count)
                : lower == lower_rows::balanced ? balanced_rows(top, count)
                                                : full_rows(top, count);
    // Without pictures the top row can come out as 0.
    std::erase(rows, 0);
    return rows;
}

}  // namespace we
