/*
 * Checks which rows of parts win an equation level, which levels are refused as unplayable, and
 * where the grids put their cells. The rule tests share one small level, built afresh for each
 * use, which they play or damage. The grid tests need no level.
 */
#include "games/single/equation_rules.h"

#include <gmock/gmock.h>

#include "games/rows.h"
#include "widgets/board_geometry.h"

namespace we {
namespace {

level_ two_alternatives() {
    level_ level = level_of({"A B C", "A D E"}, "A B C D E X");
    level.pro_level_base_info_.signs = {"-", "="};
    return level;
}

TEST(equation_rules, a_row_must_match_one_alternative_whole) {
    const level_ level = two_alternatives();
    // Parts are given by index and fill the first empty slot, so their order is the row. {0, 3, 2}
    // spells A D C, a mix of both alternatives, and {0, 3} leaves a slot empty.
    const std::pair<std::vector<int>, std::optional<int>> cases[] = {
        {{0, 1, 2}, 0}, {{0, 3, 4}, 1}, {{0, 3, 2}, std::nullopt}, {{1, 0, 2}, std::nullopt}, {{0, 3}, std::nullopt}};
    for (const auto& [parts, alternative] : cases) {
        part_board board = board_of(level, equation_form::alternatives);
        for (const int part : parts) board.place(part, *board.first_empty_slot());
        EXPECT_EQ(board.solved(), alternative.has_value());
        EXPECT_EQ(matching_alternative(level, board.row()), alternative);
    }
}

TEST(equation_rules, the_remove_hint_spares_only_the_first_alternative) {
    // D and E belong to the second alternative, yet they count as wrong beside X, because A B C
    // comes first.
    EXPECT_THAT(board_of(two_alternatives(), equation_form::alternatives).wrong_parts(), testing::ElementsAre(3, 4, 5));
}

TEST(equation_rules, levels_beyond_the_limits_are_refused) {
    using enum equation_form;
    // Among the fixed cases, A A C needs two of the single A offered, and a grid of 3 by 1 has
    // three cells for six parts.
    const std::pair<equation_form, void (*)(level_&)> damages[] = {
        {alternatives, [](level_& level) { level.correct_word_equations.clear(); }},
        {alternatives, [](level_& level) { level.correct_word_equations[1].correct_word_equation.pop_back(); }},
        {alternatives, [](level_& level) { level.pro_level_base_info_.signs.pop_back(); }},
        {alternatives, [](level_& level) { level.parts_for_word_equaition.resize(19); }},
        {alternatives, [](level_& level) { level.parts_for_word_equaition.clear(); }},
        {fixed, [](level_& level) { level.correct_word_equation.clear(); }},
        {fixed, [](level_& level) { level.correct_word_equation = row_of("A A C"); }},
        {fixed, [](level_& level) { level.dimension_of_grid_for_word_equation = {}; }},
        {fixed, [](level_& level) { level.dimension_of_grid_for_word_equation.y = 1; }},
    };
    for (int index = 0; const auto& [form, damage] : damages) {
        level_ level = two_alternatives();
        level.correct_word_equation = row_of("A B C");
        level.dimension_of_grid_for_word_equation = {3, 2};
        // Without this check a level that was refused from the start would pass for a damaged one.
        ASSERT_EQ(reason_unplayable(level, form), std::nullopt);
        damage(level);
        EXPECT_TRUE(reason_unplayable(level, form)) << "damage " << index;
        ++index;
    }
}

TEST(equation_grids, cells_fit_the_narrower_of_width_and_height) {
    // Three rows in 450 leave 150 each; less a gap of 25 that is 125 high, and 125 * 192 / 200 is
    // 120 wide.
    EXPECT_NEAR(column_grid(12, {4, 3}, {1000, 450}).cell.x, 120, 0.01);
    EXPECT_NEAR(column_grid(12, {4, 3}, {1000, 480}).cell.y, 135, 0.01);
    // Here the width decides: 1000 / 5 less 25 is 175, and 175 * 200 / 192 is 182.29.
    const auto wide = column_grid(15, {5, 3}, {1000, 720});
    EXPECT_NEAR(wide.cell.y, 182.29, 0.01);
    EXPECT_NEAR(wide.places[1].x - wide.places[0].x, 200, 0.01);
}

TEST(equation_grids, a_pyramid_has_three_on_top_and_centres_its_last_row) {
    constexpr float width = 1100;  // parts of 192 by 200
    const auto two = pyramid_grid(2, width).places;
    ASSERT_EQ(two.size(), 2);
    EXPECT_NEAR(two[0].x, -217, 0.01);
    EXPECT_NEAR(two[1].x, 0, 0.01);
    const auto nine = pyramid_grid(9, width).places;
    // Three on top and five below leave the ninth part alone, so it stands at x = 0.
    EXPECT_EQ(nine[8], vec2(0, -325));
    EXPECT_NEAR(nine[3].x, -434, 0.01);
    EXPECT_NEAR(pyramid_grid(18, width).places[0].y, 350, 0.01);
}

}  // namespace
}  // namespace we
