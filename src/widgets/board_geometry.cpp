/*
 * Computes where squares, signs and tiles stand, as plain numbers without touching nodes. Equation
 * rows and jigsaw blocks come from `square_width`, which fits a row into the available width.
 * Grids work in two steps: a list of row lengths is chosen first, then `stack_rows` turns it and a
 * cell size into centres, top row first. The width-sharing functions serve tiles whose words need
 * unequal room. Places are centred on x = 0 and y grows upwards.
 */
#include "widgets/board_geometry.h"

#include <algorithm>
#include <glm/common.hpp>
#include <numeric>

namespace we {
namespace {

constexpr float widest_row = 1125;
constexpr float sign_per_square = 0.5f;
constexpr float margin_per_square = 0.1f;
/// A grid may take this much height for each row, gap included.
constexpr float row_pitch = 225;
constexpr int most_tile_rows = 4;

// Holds for a dividend from 0 and a positive divisor: 7 by 4 gives (7 + 3) / 4 = 2.
int divide_rounding_up(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

/// Of the item at `index` in a centred line of `count`.
float centred(int index, int count, float pitch) {
    // Three items at pitch 10 stand at -10, 0 and 10, two at -5 and 5.
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch;
}

/// A row's squares and signs, in square widths.
float row_units(int squares) {
    return static_cast<float>(squares) + static_cast<float>(squares - 1) * sign_per_square;
}

float square_width(int squares, float available_width) {
    // One margin more than there are squares, so a little room stays free at both ends. Four
    // squares in 1125 take 4 + 1.5 + 0.5 = 6 units, which makes a square 187.5 wide.
    const float margins = static_cast<float>(squares + 1) * margin_per_square;
    return std::min(widest_row, available_width) / (row_units(squares) + margins);
}

grid_geometry stack_rows(const std::vector<int>& row_lengths, vec2 cell) {
    grid_geometry grid{.cell = cell, .rows = static_cast<int>(row_lengths.size())};
    const vec2 pitch = cell + gap_between_parts;
    for (int row = 0; row < grid.rows; ++row) {
        // The lowest row rests on `grid_bottom` and the others are counted up from it. With cells
        // 200 high, two rows stand at -100 and -325.
        const float y = grid_bottom + cell.y / 2 + static_cast<float>(grid.rows - 1 - row) * pitch.y;
        for (int place = 0; place < row_lengths[row]; ++place) {
            grid.places.emplace_back(centred(place, row_lengths[row], pitch.x), y);
        }
    }
    return grid;
}

// `row_length` must be positive, because the loop ends only by subtracting it. Zero or negative
// `parts` adds no row.
void append_rows(std::vector<int>& rows, int parts, int row_length) {
    for (; parts > 0; parts -= row_length) rows.push_back(std::min(parts, row_length));
}

}  // namespace

row_geometry equation_row(int squares, float available_width, float largest_square) {
    const float side = std::min(square_width(squares, available_width), largest_square);
    row_geometry row{.square = {side, side * square_height_per_width}, .sign = side * sign_per_square};
    row.size = {side * row_units(squares), row.square.y};
    // Two squares are a sign and one margin apart, so half a margin lies on each side of the sign.
    // The signs use the same pitch with one item fewer, which puts each midway between its
    // neighbours: squares at -1.6, 0 and 1.6 sides, signs at -0.8 and 0.8.
    const float pitch = side * (1 + sign_per_square + margin_per_square);
    for (int square = 0; square < squares; ++square) row.squares.emplace_back(centred(square, squares, pitch), 0);
    for (int sign = 0; sign < squares - 1; ++sign) row.signs.emplace_back(centred(sign, squares - 1, pitch), 0);
    return row;
}

row_geometry with_square_widths(const row_geometry& row, const std::vector<float>& widths) {
    // Half of the margin, as it lies on one side of a sign.
    const float margin = row.square.x * margin_per_square / 2;
    row_geometry wide = row;
    wide.squares.clear();
    wide.signs.clear();
    // Lays the row out from 0 and shifts it by half its length at the end. With a square of 100, a
    // sign of 50 and widths 100 and 200, the squares stand at 50 and 260 and the sign at 130; the
    // length is 360, so they move to -130, 80 and -50.
    float reach = 0;
    for (std::size_t square = 0; square < widths.size(); ++square) {
        if (square > 0) {
            wide.signs.emplace_back(reach + margin + row.sign / 2, 0);
            reach += row.sign + 2 * margin;
        }
        wide.squares.emplace_back(reach + widths[square] / 2, 0);
        reach += widths[square];
    }
    for (auto* places : {&wide.squares, &wide.signs}) {
        for (vec2& place : *places) place.x -= reach / 2;
    }
    const auto gaps = static_cast<float>(std::max<int>(static_cast<int>(widths.size()) - 1, 0));
    // `size` leaves the margins out, as in `equation_row`: 360 - 10 = 350 in the example above.
    wide.size.x = reach - gaps * 2 * margin;
    return wide;
}

row_geometry tile_block(int tiles, float available_width) {
    const float side = square_width(tiles, available_width);
    const int columns = divide_rounding_up(tiles, 2);
    row_geometry block{.square = vec2{side}, .size = {side * static_cast<float>(std::max(tiles - 2, 0)), side * 2}};
    for (int tile = 0; tile < tiles; ++tile) {
        // The minus puts the first line on top. Of five tiles, three stand there and the last two
        // below the first two, with the last column left open.
        block.squares.emplace_back(centred(tile % columns, columns, side), -centred(tile / columns, 2, side));
    }
    return block;
}

float scale_to_fit(vec2 row_size, vec2 place_size) {
    const float by_height = place_size.y / row_size.y;
    // `tile_block` gives a width of 0 for up to two tiles; such a row is scaled by its height
    // alone, which also avoids dividing by zero.
    return 0.9f * (row_size.x > 0 ? std::min(place_size.x / row_size.x, by_height) : by_height);
}

// Works out how far the long words can widen once the short tiles are at their narrowest, then
// returns what is left. For a cell of 100 and wanted widths 150 and 50, a room of 200 gives 140
// and 60, and a room of 230 gives 150 and 80.
std::vector<float> share_line(float cell, const std::vector<float>& wanted, float room) {
    // A tile whose word is short may give up this much of its width.
    constexpr float narrowest_share = 0.6f;
    float short_least = 0;  // the short words' tiles, as narrow as they may be
    float short_slack = 0;  // what they gave up
    float long_excess = 0;  // what the long words' tiles want over a cell
    int long_words = 0;
    for (const float width : wanted) {
        if (width > cell) {
            long_excess += width - cell;
            ++long_words;
        } else {
            short_least += std::max(width, cell * narrowest_share);
            short_slack += cell - std::max(width, cell * narrowest_share);
        }
    }
    std::vector<float> widths(wanted.size(), cell);
    if (long_words == 0) return widths;
    // Negative when even the narrowest tiles do not fit. The long ones then stay at `cell` and the
    // line runs over its room.
    const float long_room = room - short_least - static_cast<float>(long_words) * cell;
    // The long words first; whatever is left goes back to the short ones.
    const float widening = std::clamp(long_room / long_excess, 0.f, 1.f);
    // Zero slack means that no short tile could narrow, so there is nothing to give back or to
    // divide by.
    const float given_back = short_slack > 0 ? std::clamp((long_room - long_excess) / short_slack, 0.f, 1.f) : 0.f;
    for (std::size_t tile = 0; tile < wanted.size(); ++tile) {
        const float least = std::max(wanted[tile], cell * narrowest_share);
        widths[tile] =
            wanted[tile] > cell ? cell + (wanted[tile] - cell) * widening : least + (cell - least) * given_back;
    }
    return widths;
}

// Shrinks all needs by one factor and repeats without the places that fall below `least`. Needs of
// 300, 100 and 20 in a room of 210 with `least` 40 first give 150, 50 and 10; the third is held at
// 40, and the others share 170 as 127.5 and 42.5.
std::vector<float> share_by_need(const std::vector<float>& need, float room, float least) {
    const auto count = static_cast<float>(need.size());
    const float total = std::accumulate(need.begin(), need.end(), 0.f);
    std::vector<float> widths = need;
    if (total <= room) {
        for (float& width : widths) width += (room - total) / count;
        return widths;
    }
    // Those held at `least` leave the others less to share, which may hold another one there.
    least = std::min(least, room / count);
    std::vector<bool> held(need.size(), false);
    // Each further pass needs a newly held place, so the loop ends after a limited number of
    // passes.
    for (bool changed = true; changed;) {
        changed = false;
        float shared_need = 0;
        float shared_room = room;
        for (std::size_t place = 0; place < need.size(); ++place) {
            if (held[place]) {
                shared_room -= least;
            } else {
                shared_need += need[place];
            }
        }
        for (std::size_t place = 0; place < need.size(); ++place) {
            if (held[place]) continue;
            widths[place] = need[place] * shared_room / shared_need;
            if (widths[place] < least) held[place] = changed = true;
        }
    }
    for (std::size_t place = 0; place < need.size(); ++place) {
        // Until here a held place still carries the too small share that got it held.
        if (held[place]) widths[place] = least;
    }
    return widths;
}

std::vector<float> centred_line(const std::vector<float>& widths, float gap) {
    float reach = 0;
    std::vector<float> centres;
    for (const float width : widths) {
        centres.push_back(reach + width / 2);
        reach += width + gap;
    }
    // `reach` ends with one gap too many. Widths 100 and 200 with a gap of 10 give -105 and 55.
    for (float& centre : centres) centre -= (reach - gap) / 2;
    return centres;
}

std::vector<std::string> word_signs(int squares) {
    return std::vector<std::string>(std::max(squares - 1, 0), "+");
}

std::vector<std::string> equation_signs(int squares) {
    auto signs = word_signs(squares);
    if (!signs.empty()) signs.back() = "=";
    return signs;
}

rect grid_geometry::bounds() const {
    if (places.empty()) return {};
    rect centres{places.front(), places.front()};
    for (const vec2 place : places) centres = {glm::min(centres.min, place), glm::max(centres.max, place)};
    // The box so far spans the centres, so half a cell is added on each side.
    return {centres.min - cell / 2.f, centres.max + cell / 2.f};
}

int picture_count(const std::vector<level_part>& parts) {
    return static_cast<int>(std::ranges::count_if(parts, [](const level_part& part) { return bool(part.image); }));
}

int first_row_by_count(int parts) {
    // Chosen so that the rows come out nearly even: 6 parts stand as 3 and 3, 7 as 3 and 4, 8 as 4
    // and 4, 9 as 4 and 5.
    constexpr int by_remainder[parts_per_row] = {5, 3, 3, 4, 4};
    return by_remainder[parts % parts_per_row];
}

std::vector<int> full_rows(int first_row, int parts) {
    // The first row is listed even when it holds nothing, and it still counts towards the height
    // of the grid.
    std::vector<int> rows{std::min(first_row, parts)};
    append_rows(rows, parts - first_row, parts_per_row);
    return rows;
}

std::vector<int> balanced_rows(int first_row, int parts) {
    auto rows = full_rows(first_row, parts);
    if (rows.size() > 2) {
        // With three or more rows the last but one is a full row, so its length is
        // `parts_per_row`. For 11 parts, 3, 5 and 3 become 3, 4 and 4; an odd sum leaves the extra
        // part in the upper row.
        const int shared = parts_per_row + rows.back();
        rows.back() = shared / 2;
        rows[rows.size() - 2] = shared - shared / 2;
    }
    return rows;
}

grid_geometry part_grid(const std::vector<int>& row_lengths, float available_width) {
    const float widest_cell = available_width / parts_per_row - gap_between_parts;
    const float height = std::min(row_pitch - gap_between_parts, widest_cell * square_height_per_width);
    // The width is taken back from the capped height to keep the proportions: a room of 1125
    // allows cells 200 wide, but the height stops at 200, so they become 192 wide.
    return stack_rows(row_lengths, {height / square_height_per_width, height});
}

grid_geometry pyramid_grid(int parts, float available_width) {
    constexpr int top_row = 3;
    // Lays out at least three places and then cuts the list, so one or two parts keep the places
    // of a full top row instead of being centred.
    auto grid = part_grid(full_rows(top_row, std::max(parts, top_row)), available_width);
    grid.places.resize(parts);
    return grid;
}

grid_geometry column_grid(int parts, grid_dimension dimension, vec2 room) {
    // `dimension.y` affects just the cell size; the number of rows follows from `parts`. Both
    // dimensions must be above zero.
    const vec2 largest = room / vec2{dimension.x, dimension.y} - gap_between_parts;
    const float height = std::min(largest.y, largest.x * square_height_per_width);
    std::vector<int> row_lengths;
    append_rows(row_lengths, parts, dimension.x);
    return stack_rows(row_lengths, {height / square_height_per_width, height});
}

grid_geometry tile_grid(int tiles, float available_width) {
    // At least one row, since `rows` divides below even when there are no tiles.
    const int rows = std::clamp(divide_rounding_up(tiles, 4), 1, most_tile_rows);
    const float height = static_cast<float>(rows) * row_pitch;
    const auto bands = static_cast<float>(divide_rounding_up(tiles + 1, parts_per_row));
    const int columns = divide_rounding_up(tiles, rows);
    // Twenty tiles make 4 rows of 5 and 5 bands, so the pitch is 900 / 5 = 180 if the width allows
    // it, and a tile is 155. Fewer than five columns do not make the tiles wider than a fifth of
    // the width.
    const float pitch =
        std::min(height / bands, available_width / static_cast<float>(std::max(columns, parts_per_row)));
    std::vector<int> row_lengths;
    append_rows(row_lengths, tiles, columns);
    return stack_rows(row_lengths, vec2{pitch - gap_between_parts});
}

int block_colour_index(int position) {
    return std::min(position, tile_colour_count - 1);
}

std::vector<int> tile_colour_indices(const level_& level) {
    std::vector<int> indices;
    // Kept across parts, so that one without a match repeats the colour before it; the first falls
    // back to the last colour. If several blocks match, the last one found counts.
    int colour = tile_colour_count - 1;
    for (const auto& part : level.parts_for_word_equaition) {
        for (const auto& equation : level.correct_word_equations) {
            const auto& blocks = equation.correct_word_equation;
            for (int position = 0; position < std::min<int>(std::ssize(blocks), tile_colour_count); ++position) {
                if (blocks[position].image == part.image) colour = position;
            }
        }
        indices.push_back(colour);
    }
    return indices;
}

}  // namespace we
