#include "games/multiple/solved_rows.h"

#include <algorithm>
#include <limits>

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
    // A short word's square may be narrower, leaving room for the long ones, but a letter alone keeps the whole
    // square: standing alone, an Arabic letter takes its widest form.
    constexpr float narrowest_share = 0.45f;
    const node text = square.child("Text");
    const bool one_letter = text.visible() && to_code_points(text.text()).size() == 1;
    return std::max(square.size().x * (one_letter ? 1 : narrowest_share), width_for_word(square));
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

/// The rank order of the shelves of a level.
std::vector<node> shelves_of(const solved_row_places& places, int equation_count) {
    std::vector<node> shelves;
    for (int rank = 1; rank < equation_count; ++rank) shelves.push_back(places.place_for(rank, equation_count));
    return shelves;
}

/// How wide a shelf must be for this row to stand as tall as the shelf lets it.
float need_of(node row, float shelf_height) {
    const vec2 size = row.size();
    return size.y > 0 ? size.x * shelf_height / size.y : 0;
}

/// Shelves at one height share a line: this one's, in rank order.
void share_line_of(const std::vector<node>& shelves, std::size_t first, const std::vector<node>& rows, bool rtl) {
    // An empty shelf still shows "?", and a row of two short words is seldom narrower than this.
    constexpr float least_per_height = 2.5f;
    const float y = shelves[first].anchored_position().y;
    std::vector<node> line;
    for (std::size_t shelf = first; shelf < shelves.size(); ++shelf) {
        if (shelves[shelf].anchored_position().y == y) line.push_back(shelves[shelf]);
    }
    if (line.size() < 2) return;
    float left = std::numeric_limits<float>::infinity();
    float right = -left;
    float widths = 0;
    for (const node& shelf : line) {
        const float x = shelf.anchored_position().x;
        const float half = shelf.size().x / 2;
        left = std::min(left, x - half);
        right = std::max(right, x + half);
        widths += shelf.size().x;
    }
    const float gap = (right - left - widths) / static_cast<float>(line.size() - 1);
    const float height = line.front().size().y;
    std::vector<float> need;
    for (std::size_t shelf = 0; shelf < line.size(); ++shelf) {
        const std::size_t rank = first + shelf;
        need.push_back(rank < rows.size() ? need_of(rows[rank], height) : 0.f);
    }
    const auto shared =
        share_by_need(need, right - left - gap * static_cast<float>(line.size() - 1), least_per_height * height);
    const auto centres = centred_line(shared, gap);
    const float middle = (left + right) / 2;
    for (std::size_t shelf = 0; shelf < line.size(); ++shelf) {
        line[shelf]
            .set_size({shared[shelf], height})
            .set_anchored_position({middle + centres[shelf] * mirroring(rtl).x, y});
    }
}

void fit_rows(const solved_row_places& places, int equation_count, bool rtl, seconds duration) {
    const auto shelves = shelves_of(places, equation_count);
    const auto rows = places.equations.children();
    for (std::size_t rank = 0; rank < rows.size() && rank < shelves.size(); ++rank) {
        auto& tweens = tweens_of(rows[rank]);
        tweens.move(rows[rank], shelves[rank].world_position(), duration);
        tweens.scale(rows[rank], mirroring(rtl) * scale_to_fit(rows[rank].size(), shelves[rank].size()), duration);
    }
}

}  // namespace

void share_shelves(const solved_row_places& places, int equation_count, bool rtl) {
    const auto shelves = shelves_of(places, equation_count);
    const auto rows = places.equations.children();
    std::vector<float> lines_done;
    for (std::size_t first = 0; first < shelves.size(); ++first) {
        const float y = shelves[first].anchored_position().y;
        if (std::ranges::find(lines_done, y) != lines_done.end()) continue;
        lines_done.push_back(y);
        share_line_of(shelves, first, rows, rtl);
    }
}

node solved_row_places::place_for(int rank, int equation_count) const {
    if (rank >= equation_count) return {};
    // The last row that gets a place stands in the middle if it would be alone on its line.
    const bool last = rank == equation_count - 1;
    const node by_rank[] = {last ? equation_1_middle : equation_1, equation_2, last ? equation_3_middle : equation_3,
                            equation_4};
    return by_rank[rank - 1];
}

void move_equation(const solved_row_places& places, int rank, const board_view& view, const board_layout& layout,
                   const part_row& parts, seconds duration) {
    const node place = places.place_for(rank, layout.equations);
    if (!place) return;
    place.set_text("");
    const node copy = places.equations.add_child("solved row");
    view.draw_row(copy, layout, parts);
    enlarge_letters(copy);
    // The row keeps its own size, unscaled, for the shelves to share their lines by.
    copy.set_size(widen_words(copy, layout.row));
    const node row = view.objects().equation;
    copy.set_world_position(row.world_position()).set_scale(copy.scale() * row.to_world().y_axis.y);

    share_shelves(places, layout.equations, layout.lettering.rtl);
    fit_rows(places, layout.equations, layout.lettering.rtl, duration);
}

}  // namespace we
