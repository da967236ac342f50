/*
 * Works out where the squares, signs and offered parts of a level stand on a screen of a given
 * width. for_equation() picks the row and its signs by board_style, while the grid depends on the
 * level's parts and is the same for each of its equations. level_fits() measures that same grid
 * against the limits; for_equation() checks none of them.
 */
#include "games/multiple/multiple_layout.h"

namespace we {
namespace {

// The row that ends a level needs no shelf, so the four shelves of solved_row_places serve five
// equations; a sixth would make place_for() read past its table.
constexpr int most_equations = 5;
constexpr int most_grid_rows = 4;
constexpr float largest_word_square = 190;

void dress_as_jigsaw(board_layout& layout, const level_& level, const tile_colours& colours) {
    for (int block = 0; block < std::ssize(layout.row.squares); ++block) {
        layout.square_colours.push_back(colours[block_colour_index(block)]);
    }
    // A picture has no reading direction: mirrored twice, its pieces still fit together in a right-to-left row.
    for (vec2& place : layout.row.squares) place *= mirroring(layout.lettering.rtl);
    for (const int index : tile_colour_indices(level)) layout.part_colours.push_back(colours[index]);
    layout.lettering.for_width_in_row = 240;
    layout.empty_opacity = 0.992f;
    layout.used_opacity = 0.23f;
}

}  // namespace

bool multiple_layout::level_fits() const {
    const auto equations = std::ssize(level.correct_word_equations);
    const grid_geometry parts = grid();
    return equations >= 1 && equations <= most_equations && parts.rows <= most_grid_rows && parts.cell.x > 0 &&
           parts.bounds().size().x <= available_width;
}

board_layout multiple_layout::for_equation(int equation) const {
    const int squares = static_cast<int>(level.correct_word_equations.at(equation).correct_word_equation.size());
    // The number of equations travels with the layout because move_equation() chooses the shelf by
    // it: of 4 equations, the third one solved goes to equation_3_middle.
    board_layout layout{
        .grid = grid(), .lettering = lettering, .equations = static_cast<int>(level.correct_word_equations.size())};
    if (style == board_style::jigsaw) {
        layout.row = tile_block(squares, available_width);
        // Needs the row in place first, as it adds one colour for each square found there.
        dress_as_jigsaw(layout, level, colours);
    } else if (style == board_style::equations) {
        layout.row = equation_row(squares, available_width);
        layout.signs = equation_signs(squares);
    } else {
        layout.row = equation_row(squares, available_width, largest_word_square);
        layout.signs = word_signs(squares);
    }
    return layout;
}

grid_geometry multiple_layout::grid() const {
    const auto& parts = level.parts_for_word_equaition;
    const int count = static_cast<int>(parts.size());
    if (style == board_style::jigsaw) return tile_grid(count, available_width);
    if (style == board_style::equations) return part_grid(balanced_rows(picture_count(parts), count), available_width);
    const int first_row = style == board_style::words ? first_row_by_count(count) : picture_count(parts);
    return part_grid(full_rows(first_row, count), available_width);
}

}  // namespace we
