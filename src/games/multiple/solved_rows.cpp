#include "games/multiple/solved_rows.h"

#include <algorithm>

#include "base/text.h"
#include "engine/component.h"

namespace we {
namespace {

/// The row is about to shrink, so its letters take more of their squares, though not so much that the tallest letters
/// of a script touch a square's edges.
void enlarge_letters(node row) {
    constexpr float enlargement = 2.f;
    constexpr float most_per_height = 0.6f;
    for (const node& square : row.children()) {
        const node text = square.child("Text");
        const float enlarged = text.label_look().max_size * enlargement;
        const bool sign = square.name() == "sign";
        text.set_max_text_size(sign ? enlarged : std::min(enlarged, most_per_height * square.size().y));
    }
}

/// How wide a square must be for its word to keep its largest letters; a picture keeps its square.
float width_in_row(node square) {
    // A short word's square may be narrower, leaving room for the long ones.
    constexpr float narrowest_share = 0.45f;
    return std::max(square.size().x * narrowest_share, width_for_word(square));
}

/// Long words get wider squares, so that they are not left too small to read once the row has shrunk to its place.
/// Returns the row's new size.
vec2 widen_words(node row, const row_geometry& geometry) {
    std::vector<node> squares;
    std::vector<node> signs;
    for (const node& child : row.children()) (child.name() == "sign" ? signs : squares).push_back(child);
    std::vector<float> widths;
    for (const node& square : squares) widths.push_back(width_in_row(square));
    const auto wide = with_square_widths(geometry, widths);
    for (std::size_t square = 0; square < squares.size(); ++square) {
        squares[square].set_size({widths[square], geometry.square.y}).set_anchored_position(wide.squares[square]);
    }
    for (std::size_t sign = 0; sign < signs.size(); ++sign) signs[sign].set_anchored_position(wide.signs[sign]);
    return wide.size;
}

}  // namespace

node solved_row_places::place_for(int rank, int equation_count) const {
    if (rank >= equation_count) return {};
    // The last row that gets a place stands in the middle if it would be alone on its line.
    const bool last = rank == equation_count - 1;
    const node by_rank[] = {last ? equation_1_middle : equation_1, equation_2, last ? equation_3_middle : equation_3,
                            equation_4};
    return by_rank[rank - 1];
}

void move_equation(const solved_row_places& places, node place, const board_view& view, const board_layout& layout,
                   const part_row& parts, seconds duration) {
    if (!place) return;
    place.set_text("");
    const node copy = places.equations.add_child("solved row");
    view.draw_row(copy, layout, parts);
    enlarge_letters(copy);
    const vec2 size = widen_words(copy, layout.row);
    const node row = view.objects().equation;
    copy.set_world_position(row.world_position()).set_scale(copy.scale() * row.to_world().y_axis.y);

    auto& tweens = tweens_of(copy);
    tweens.move(copy, place.world_position(), duration);
    tweens.scale(copy, mirroring(layout.lettering.rtl) * scale_to_fit(size, place.size()), duration);
}

}  // namespace we
