#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/level.h"
#include "engine/node.h"
#include "widgets/board_geometry.h"

// Parts on tiles. A tile has the children "Image" and "Text", and a sign the child "Text".
namespace we {

class game_language;

/// How the texts of parts are written.
struct part_lettering {
    font face = font::rounded;
    int size = 0;  ///< on a tile of the width below
    float for_width = 250;
    float for_width_in_row = 250;
    bool rtl = false;  ///< texts are reversed, and rows mirrored
};
part_lettering lettering_of(const game_language& language, bool rtl);

/// `a_c` to `d_c`: the colours of a jigsaw's blocks.
using tile_colours = std::array<color, tile_colour_count>;

/// Shows its picture or its text, or nothing for an empty part.
void show_part(node tile, const level_part& part, bool rtl);

/// The scale that mirrors a row of a right-to-left level, and that turns each of its squares back again.
vec2 mirroring(bool rtl);

/// Replaces the container's children by copies of `sample_square`, named "part 0" and so on, that show the parts.
std::vector<node> build_part_grid(node container, node sample_square, const std::vector<level_part>& parts,
                                  const grid_geometry& grid, const part_lettering& lettering);
/// How wide a tile must be for its word to keep its largest letters; a picture, or nothing, wants the tile as it is.
float width_for_word(node tile);
/// Widens the tiles of long words in each line of `tiles`, which stand in lines of up to `per_line` tiles as wide as
/// the first with `gap` between them, from the room that the line spares and from the tiles of short words.
void widen_long_words(const std::vector<node>& tiles, int per_line, float gap);

/// Gives each tile of a jigsaw level's grid the colour of its block.
void colour_tiles(const std::vector<node>& tiles, const level_& level, const tile_colours& colours);

/// Replaces the container's children by blank squares, named "square 0" and so on, and the signs between them.
std::vector<node> build_row(node container, node sample_square, node sample_sign, const row_geometry& row,
                            const std::vector<std::string>& signs, const part_lettering& lettering);

}  // namespace we
