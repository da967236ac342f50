/*
 * Pins the arithmetic that lays out equation rows, tiles and grids to worked numbers. The
 * functions under test take counts, widths and room and return places, sizes or factors, so the
 * tests share no state and can run in any order. Places are centres measured from the middle, with
 * y growing upwards: the first line of a jigsaw has the positive y.
 */
#include "widgets/board_geometry.h"

#include <gmock/gmock.h>

namespace we {
namespace {

using testing::ElementsAre;
using rows = std::vector<int>;
using widths = std::vector<float>;

/// Widths that match to a hundredth of a unit, one by one.
auto are_widths(const widths& expected) {
    // Pointwise also fails when the two lists differ in length.
    return testing::Pointwise(testing::FloatNear(0.01f), expected);
}

// Serves places and sizes alike, since it reads nothing but x and y.
MATCHER_P2(is_at, x, y, "") {
    return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}

TEST(board_geometry, a_row_fills_the_width_up_to_the_canvas_and_the_largest_square) {
    // Three squares and the space around them take 4.4 square widths. A width of 1000 gives 1000 /
    // 4.4 = 227.27, while 1500 is cut to 1125 and gives 255.68. The last case would allow 245, so
    // the limit of 190 decides.
    EXPECT_THAT(equation_row(3, 1500).square, is_at(255.68, 266.34));
    EXPECT_NEAR(equation_row(3, 1000).square.x, 227.27, 0.01);
    EXPECT_THAT(equation_row(3, 1080, 190).size, is_at(760, 197.92));

    const auto row = equation_row(4, 1080, 190);
    // The squares are 180 wide here, below the limit of 190, and their centres are 288 apart.
    EXPECT_THAT(row.squares, ElementsAre(is_at(-432, 0), is_at(-144, 0), is_at(144, 0), is_at(432, 0)));
    EXPECT_THAT(row.signs, ElementsAre(is_at(-288, 0), is_at(0, 0), is_at(288, 0)));
    EXPECT_THAT(equation_signs(4), ElementsAre("+", "+", "="));
    EXPECT_THAT(equation_signs(1), ElementsAre());
}

TEST(board_geometry, a_wider_square_pushes_its_neighbours_apart_and_the_row_stays_centred) {
    const auto row = equation_row(4, 1080, 190);
    const auto same = with_square_widths(row, {180, 180, 180, 180});
    EXPECT_EQ(same.squares, row.squares);
    EXPECT_EQ(same.signs, row.signs);
    EXPECT_THAT(same.size, is_at(row.size.x, row.size.y));

    const auto wide = with_square_widths(row, {180, 360, 180, 180});
    // The gaps between edges stay at 288 - 180 = 108. Widths of 900 and three gaps make 1224, so
    // the row starts at -612 and its first centre is at -522. Signs sit in the middle of a gap,
    // not midway between centres: the first gap runs from -432 to -324, which gives -378.
    EXPECT_THAT(wide.squares, ElementsAre(is_at(-522, 0), is_at(-144, 0), is_at(234, 0), is_at(522, 0)));
    EXPECT_THAT(wide.signs, ElementsAre(is_at(-378, 0), is_at(90, 0), is_at(378, 0)));
    EXPECT_THAT(wide.size, is_at(1170, row.size.y));
}

TEST(board_geometry, a_long_word_takes_a_wider_tile_from_the_spare_room_then_from_short_words) {
    // A tile is 100 wide, and a short word gives up at most 40 of it. In the full line the word
    // that wants 160 gets just those 40. Where two long words share, they lack 100 and 50, so the
    // 40 is split two to one into 26.67 and 13.33. With no short word, the spare 20 is halved.
    const struct {
        const char* line;
        widths wanted;
        float room;
        widths shared;
    } cases[] = {
        {"every word fits", {50, 100, 80}, 500, {100, 100, 100}},
        {"room to spare", {150, 50, 100}, 500, {150, 100, 100}},
        {"a full line", {160, 50, 100, 100, 100}, 500, {140, 60, 100, 100, 100}},
        {"two long words share", {200, 150, 30}, 300, {126.67f, 113.33f, 60}},
        {"no short word to give", {300, 300}, 220, {110, 110}},
    };
    for (const auto& [line, wanted, room, shared] : cases) {
        EXPECT_THAT(share_line(100, wanted, room), are_widths(shared)) << line;
    }
    // The line is 100 + 10 + 200 = 310 long and starts at -155, which puts the centres at -105 and
    // 55.
    EXPECT_THAT(centred_line({100, 200}, 10), ElementsAre(-105, 55));
}

TEST(board_geometry, places_that_do_not_fit_share_their_room_so_that_what_they_hold_keeps_one_size) {
    // The room is 700. Needs of 10, 150 and 840 shrink to 7, 105 and 588, so the first is held at
    // 100. The 600 left would give the second only 91, so it is held too and the third gets 500.
    // Spare room is split evenly, not by need: 100 and 300 each gain 150.
    const struct {
        const char* line;
        widths need;
        float least;
        widths shared;
    } cases[] = {
        {"all fit and share the rest evenly", {100, 300}, 50, {250, 450}},
        {"a long row takes more than a short one", {300, 900}, 50, {175, 525}},
        {"an empty place keeps its least", {0, 900}, 150, {150, 550}},
        {"one held at its least may hold another", {10, 150, 840}, 100, {100, 100, 500}},
        {"a least that the room cannot hold is cut down", {0, 0, 900}, 300, {700 / 3.f, 700 / 3.f, 700 / 3.f}},
    };
    for (const auto& [line, need, least, shared] : cases) {
        EXPECT_THAT(share_by_need(need, 700, least), are_widths(shared)) << line;
    }
}

TEST(board_geometry, a_jigsaw_reads_in_two_lines_and_a_narrow_one_fits_by_height) {
    const auto block = tile_block(4, 1125);
    EXPECT_THAT(block.squares,
                ElementsAre(is_at(-93.75, 93.75), is_at(93.75, 93.75), is_at(-93.75, -93.75), is_at(93.75, -93.75)));
    // The block is 375 wide, so half of it fits, and a margin leaves nine tenths of that: 0.45.
    EXPECT_FLOAT_EQ(scale_to_fit(block.size, {187.5, 375}), 0.45f);

    const auto narrow = tile_block(2, 1125);
    // Two tiles stand one above the other, so the height decides and the width of 10 plays no
    // part.
    EXPECT_FLOAT_EQ(scale_to_fit(narrow.size, {10, narrow.size.y}), 0.9f);
}

TEST(board_geometry, rows_are_balanced_or_full) {
    EXPECT_EQ(balanced_rows(0, 5), (rows{0, 5}));
    // The first number is the length of the first row and the second is the total, so six parts
    // remain and split into 3 and 3. full_rows fills a row of five before it starts the next: its
    // remaining seven become 5 and 2.
    EXPECT_EQ(balanced_rows(2, 8), (rows{2, 3, 3}));
    EXPECT_EQ(balanced_rows(3, 15), (rows{3, 5, 4, 3}));
    EXPECT_EQ(full_rows(3, 10), (rows{3, 5, 2}));

    const std::pair<int, rows> by_count[] = {{2, {2}},        {6, {3, 3}},     {9, {4, 5}},
                                             {11, {3, 5, 3}}, {15, {5, 5, 5}}, {16, {3, 5, 5, 3}}};
    for (const auto& [parts, expected] : by_count) EXPECT_EQ(full_rows(first_row_by_count(parts), parts), expected);
}

TEST(board_geometry, a_grid_stacks_centred_rows_on_its_bottom_edge) {
    const auto grid = part_grid({3, 4, 3}, 1000);
    EXPECT_THAT(grid.cell, is_at(175, 182.29));
    EXPECT_THAT(grid.places[0], is_at(-200, 80.73));
    // Index 3 starts the second row and index 9 ends the third. Rows are 207.29 apart, and half a
    // cell below the last one lies the bottom edge at -425.
    EXPECT_THAT(grid.places[3], is_at(-300, -126.56));
    EXPECT_THAT(grid.places[9], is_at(200, -333.85));
    EXPECT_THAT(grid.bounds().min, is_at(-387.5, -425));
    EXPECT_THAT(part_grid({4}, 1125).cell, is_at(192, 200));
}

TEST(board_geometry, tiles_shrink_only_when_there_are_many) {
    // Thirteen and twenty tiles both get four rows, so twenty need at least five in a row, and
    // there the side drops to 155.
    const std::tuple<int, int, float> cases[] = {{4, 1, 200}, {8, 2, 200}, {10, 3, 200}, {13, 4, 200}, {20, 4, 155}};
    for (const auto& [tiles, row_count, side] : cases) {
        const auto grid = tile_grid(tiles, 1125);
        EXPECT_EQ(std::ssize(grid.places), tiles);
        EXPECT_EQ(grid.rows, row_count) << tiles;
        EXPECT_FLOAT_EQ(grid.cell.x, side) << tiles;
    }
    EXPECT_LE(tile_grid(24, 1050).bounds().size().x, 1050) << "five pictures and four decoys";
}

TEST(board_geometry, a_tile_takes_the_colour_of_its_last_block_or_of_the_tile_before_it) {
    const auto piece = [](const char* name) { return level_part{.image = picture(name)}; };
    level_ level;
    level.correct_word_equations = {{.correct_word_equation = {piece("a"), piece("b"), piece("c")}},
                                    {.correct_word_equation = {piece("c"), piece("d")}}};
    level.parts_for_word_equaition = {piece("stray"), piece("b"), piece("stray"), piece("c")};
    // An index counts from the start of its own equation. The picture c is at 2 in the first and
    // at 0 in the second, and the later one wins. The second stray copies the 1 of b before it;
    // the first has no tile before it and gets 3.
    EXPECT_THAT(tile_colour_indices(level), ElementsAre(3, 1, 1, 0));
}

}  // namespace
}  // namespace we
