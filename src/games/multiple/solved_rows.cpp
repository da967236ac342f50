#include "games/multiple/solved_rows.h"

#include "engine/component.h"

namespace we {
namespace {

/// The row is about to shrink, so its letters take more of their squares.
void enlarge_letters(node row) {
    constexpr float enlargement = 1.35f;
    for (const node& square : row.children()) {
        const node text = square.child("Text");
        text.set_max_text_size(text.label_look().max_size * enlargement);
    }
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
    const node row = view.objects().equation;
    copy.set_world_position(row.world_position()).set_scale(copy.scale() * row.to_world().y_axis.y);

    auto& tweens = tweens_of(copy);
    tweens.move(copy, place.world_position(), duration);
    tweens.scale(copy, mirroring(layout.lettering.rtl) * scale_to_fit(layout.row.size, place.size()), duration);
}

}  // namespace we
