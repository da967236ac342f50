/*
 * Checks how many parts go into each preview row, for lists of pictures followed by texts.
 */
#include "levels/preview_rows.h"

#include <gtest/gtest.h>

namespace we {
namespace {

TEST(preview_rows, deals_the_parts_by_the_lists_rule_or_else_in_fives) {
    using enum first_row;
    using enum lower_rows;
    // With 14 texts and a first row of three, 11 remain; balanced deals them as 5, 3, 3 and not 5,
    // 5, 1. Seven pictures in fives put the short row first, as 2, 5, and the texts follow as 5,
    // 3.
    const struct {
        int pictures;
        int texts;
        first_row first;
        lower_rows lower;
        std::vector<int> rows;
    } cases[] = {
        {4, 5, pictures, balanced, {4, 5}},
        {0, 14, three, balanced, {3, 5, 3, 3}},
        {0, 12, by_remainder, balanced, {3, 5, 4}},
        {0, 13, by_remainder, fives, {4, 5, 4}},
        {0, 10, pictures, fives, {5, 5}},
        {7, 8, pictures_in_fives, fives, {2, 5, 5, 3}},
        {10, 1, pictures_in_fives, fives, {5, 5, 1}},
        // Too few, too many pictures for one row, and too many rows.
        {0, 0, three, balanced, {}},
        {0, 3, pictures_in_fives, fives, {3}},
        {0, 4, by_remainder, fives, {4}},
        {8, 0, pictures, balanced, {5, 3}},
        {2, 20, pictures, balanced, {5, 5, 5, 5, 2}},
    };
    for (const auto& each : cases) {
        std::vector<level_part> parts(each.pictures, {.image = picture("sun")});
        parts.insert(parts.end(), each.texts, {.word_part = "SET"});
        EXPECT_EQ(preview_rows(parts, each.first, each.lower), each.rows) << each.pictures << " + " << each.texts;
    }
}

}  // namespace
}  // namespace we
