/*
 * Builds and dresses the tiles of parts and equation rows from sample nodes, at the places that
 * the board geometry supplies. `place_tiles` empties the container and copies the sample,
 * `show_part` fills in a picture or a word, and `widen_long_words` measures the finished words and
 * lays each line out anew. Right to left, a grid has its places mirrored, while a row has its
 * whole container mirrored.
 */
#include "widgets/part_tile.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/text.h"
#include "engine/component.h"
#include "services/game_language.h"

namespace we {
namespace {

node place_copy(node sample, node container, const std::string& name, vec2 place, vec2 size) {
    return sample.copy_to(container).set_name(name).set_size(size).set_anchored_position(place).show();
}

std::vector<node> place_tiles(node container, node sample, const std::string& name, const std::vector<vec2>& places,
                              vec2 size, const part_lettering& lettering, float for_width) {
    container.destroy_children();
    // The lettering's size belongs to a tile `for_width` wide: 50 for a width of 250 becomes 38 on
    // a tile of 192.
    const float text_size = std::trunc(size.x / for_width * static_cast<float>(lettering.size));
    std::vector<node> tiles;
    for (const vec2 place : places) {
        tiles.push_back(place_copy(sample, container, name + " " + std::to_string(tiles.size()), place, size));
        tiles.back().child("Text").set_font(lettering.face).set_max_text_size(text_size);
    }
    return tiles;
}

}  // namespace

part_lettering lettering_of(const game_language& language, bool rtl) {
    return {.face = language.text().font_of_parts_for_word_equation,
            .size = language.text().font_size_of_parts_of_word_equation_for_250f_width,
            .rtl = rtl};
}

void show_part(node tile, const level_part& part, bool rtl) {
    // A picture takes precedence over the word. A part with neither leaves both children hidden,
    // which is how `build_row` gets blank squares.
    const std::string text = part.image ? "" : to_upper(part.word_part);
    tile.child("Image").set_picture(part.image).set_visible(bool(part.image));
    tile.child("Text").set_text(rtl ? reversed(text) : text).set_visible(!text.empty());
}

vec2 mirroring(bool rtl) {
    return {rtl ? -1 : 1, 1};
}

std::vector<node> build_part_grid(node container, node sample_square, const std::vector<level_part>& parts,
                                  const grid_geometry& grid, const part_lettering& lettering) {
    // The first part stands where reading starts.
    std::vector<vec2> places = grid.places;
    for (vec2& place : places) place *= mirroring(lettering.rtl);
    const auto tiles = place_tiles(container, sample_square, "part", places, grid.cell, lettering, lettering.for_width);
    // There must be a part for each place, or `at` throws. More parts than places are left out.
    for (std::size_t part = 0; part < tiles.size(); ++part) show_part(tiles[part], parts.at(part), lettering.rtl);
    // Comes after `show_part`, because the widths are measured from the words on the tiles.
    widen_long_words(tiles, parts_per_row, gap_between_parts);
    return tiles;
}

float width_for_word(node tile) {
    const node text = tile.child("Text");
    const float side = tile.size().x;
    // Without a visible word the tile wants the width it has, so it does not count as long.
    if (!text.visible() || text.text().empty() || text.size().x <= 0) return side;
    // A little more than the letters measure, so that rounding never leaves one to shrink.
    constexpr float margin = 1.02f;
    // The label covers this part of the tile, and the word has to fit into that. A label of 160 on
    // a tile of 200 has 0.8; a word 4 ems long at size 50 measures 200 and asks for 1.02 * 200 /
    // 0.8 = 255.
    const float share = text.size().x / side;
    return margin * text_width_in_ems(text) * text.label_look().max_size / share;
}

void widen_long_words(const std::vector<node>& tiles, int per_line, float gap) {
    std::map<float, std::vector<node>> lines;
    // Tiles belong to one line when their y is exactly equal, as it is for places from the same
    // grid row.
    for (const node& tile : tiles) lines[tile.anchored_position().y].push_back(tile);
    for (auto& [y, line] : lines) {
        std::ranges::sort(line, {}, [](const node& tile) { return tile.anchored_position().x; });
        const float cell = line.front().size().x;
        // What a full line spans, less a gap for each tile present. With cells of 192 and gaps of
        // 25, three tiles in a line for five may share 5 * 217 - 75 = 1010.
        const float room = static_cast<float>(per_line) * (cell + gap) - static_cast<float>(line.size()) * gap;
        std::vector<float> wanted;
        for (const node& tile : line) wanted.push_back(width_for_word(tile));
        const auto widths = share_line(cell, wanted, room);
        const auto centres = centred_line(widths, gap);
        // Taken before the tiles move, so that the line stays centred where it was, also when it
        // is off the middle of the container.
        const float middle = (line.front().anchored_position().x + line.back().anchored_position().x) / 2;
        for (std::size_t tile = 0; tile < line.size(); ++tile) {
            line[tile].set_size({widths[tile], line[tile].size().y}).set_anchored_position({middle + centres[tile], y});
        }
    }
}

void colour_tiles(const std::vector<node>& tiles, const level_& level, const tile_colours& colours) {
    const auto indices = tile_colour_indices(level);
    // The level must offer at least as many parts as there are tiles, or `at` throws.
    for (std::size_t tile = 0; tile < tiles.size(); ++tile) tiles[tile].set_fill(colours[indices.at(tile)]);
}

std::vector<node> build_row(node container, node sample_square, node sample_sign, const row_geometry& row,
                            const std::vector<std::string>& signs, const part_lettering& lettering) {
    const auto squares =
        place_tiles(container, sample_square, "square", row.squares, row.square, lettering, lettering.for_width_in_row);
    // Mirroring the container reverses the order of the squares. Each square is mirrored once more
    // below so that its content reads normally; the signs are not, which does not show on "+" and
    // "=".
    container.set_scale(mirroring(lettering.rtl));
    for (const node& square : squares) show_part(square.set_scale(mirroring(lettering.rtl)), {}, lettering.rtl);
    for (std::size_t sign = 0; sign < row.signs.size(); ++sign) {
        const node copy = place_copy(sample_sign, container, "sign", row.signs[sign], vec2{row.sign});
        copy.child("Text").set_font(lettering.face).set_text(signs.at(sign));
    }
    return squares;
}

}  // namespace we
