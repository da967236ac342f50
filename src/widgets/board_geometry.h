#pragma once

#include <limits>
#include <string>
#include <vector>

#include "content/level.h"
#include "engine/geometry.h"

// Where the squares of a row and the offered parts of a grid stand. Places are centres in their container.
namespace we {

/// A square or part is a little taller than wide.
constexpr float square_height_per_width = 1.0416666f;
constexpr float gap_between_parts = 25;
constexpr int parts_per_row = 5;
/// Grids grow upwards from here.
constexpr float grid_bottom = -425;

struct row_geometry {
    vec2 square{0};
    float sign = 0;  ///< the side of a sign
    std::vector<vec2> squares;
    std::vector<vec2> signs;
    vec2 size{0};  ///< without the gaps
};

/// Squares side by side with a sign between each two, from left to right.
row_geometry equation_row(int squares, float available_width,
                          float largest_square = std::numeric_limits<float>::infinity());
/// The row with squares of these widths, in order, with the row's signs and gaps between them, centred. Its `square`
/// stays that of the narrowest.
row_geometry with_square_widths(const row_geometry& row, const std::vector<float>& widths);
/// The pieces of a jigsaw, in two lines.
row_geometry tile_block(int tiles, float available_width);
/// The scale at which a row takes up nine tenths of a place.
float scale_to_fit(vec2 row_size, vec2 place_size);

/// The widths of the tiles of one line, in order, that `wanted` those widths and would each be `cell` wide, when the
/// line may take `room` for its tiles (its gaps left out). A word too long for its tile gets a wider one, from the room
/// that the line has to spare and, where that is not enough, from the tiles whose words need less; a line whose words
/// all fit keeps its tiles alike.
std::vector<float> share_line(float cell, const std::vector<float>& wanted, float room);
/// The widths of places side by side that `need` those widths and share `room`. Places that all fit share what is
/// left over evenly; otherwise each gets the same part of what it needs, so that what they hold keeps one size, but
/// none is narrower than `least` (as long as the room holds that many).
std::vector<float> share_by_need(const std::vector<float>& need, float room, float least);
/// The centres of tiles of those widths side by side with `gap` between them, centred on 0.
std::vector<float> centred_line(const std::vector<float>& widths, float gap);

/// "+" between the parts of an equation and "=" before its answer.
std::vector<std::string> equation_signs(int squares);
/// "+" throughout.
std::vector<std::string> word_signs(int squares);

struct grid_geometry {
    vec2 cell{0};
    std::vector<vec2> places;
    int rows = 0;  ///< an empty first row counts

    /// Around the parts.
    rect bounds() const;
};

// How many parts the first row holds.
int picture_count(const std::vector<level_part>& parts);
int first_row_by_count(int parts);

// How many parts each row holds, from the top.
/// The two lowest rows share their parts evenly.
std::vector<int> balanced_rows(int first_row, int parts);
/// Only the lowest row may be short.
std::vector<int> full_rows(int first_row, int parts);

/// Centred rows of those lengths.
grid_geometry part_grid(const std::vector<int>& row_lengths, float available_width);
/// Three parts on top and rows of five below. Fewer than three stand where the first of three would.
grid_geometry pyramid_grid(int parts, float available_width);
/// Rows of `dimension.x` parts, with cells as large as `dimension.y` such rows can have in that room.
grid_geometry column_grid(int parts, grid_dimension dimension, vec2 room);
/// Square tiles in up to four rows.
grid_geometry tile_grid(int tiles, float available_width);

/// The blocks of a jigsaw have four colours.
constexpr int tile_colour_count = 4;
int block_colour_index(int position);
/// For each offered part, the colour of the block that its picture belongs in. A picture that belongs nowhere takes
/// the colour of the part before it.
std::vector<int> tile_colour_indices(const level_& level);

}  // namespace we
