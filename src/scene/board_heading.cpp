/*
 * Shares out the height between the titles and the row's floor among a clue, shelves for the other
 * equations and the row. The constructor makes the objects once, with the shelves hidden. Each
 * call then picks a look, settles the shelf pitch, the clue's scale and the row's scale in that
 * order, moves the objects and returns the room left for the row.
 */
#include "scene/board_heading.h"

#include <algorithm>
#include <cmath>

#include "services/game_language.h"

namespace we {

// A pitch includes shelf_gap, so a shelf is that much lower than its pitch.
struct heading_look {
    int shelves_per_line;
    float shelf_width;
    float least_pitch;  ///< from one line of shelves to the next
    float most_pitch;
    float row_height;
    float most_row_scale = 1;

    // Rounds up, as a partly filled line needs its full height: five shelves at four per line take
    // two lines.
    float lines_for(int shelves) const {
        return std::ceil(static_cast<float>(shelves) / static_cast<float>(shelves_per_line));
    }
};

namespace {

constexpr float shelf_gap = 12;
constexpr float gap_above_row = 44;
constexpr float least_clue_scale = 0.5f;
constexpr float most_clue_scale = 1.15f;

constexpr heading_look equations_in_a_column{1, 1030, 110, 180, 250};
constexpr heading_look equations_in_pairs{2, 520, 124, 164, 250};
constexpr heading_look words{2, 510, 124, 164, 200};
constexpr heading_look jigsaws{4, 238, 250, 250, 350, 1.6f};

// Without a clue, equations stay in one column while it fits at its tightest: three shelves need 3
// * 110 + 250 = 580.
const heading_look& look_for(board_style style, bool with_clue, int shelves, float room) {
    if (style == board_style::jigsaw) return jigsaws;
    if (with_clue) return words;
    const auto& column = equations_in_a_column;
    return column.lines_for(shelves) * column.least_pitch + column.row_height <= room ? column : equations_in_pairs;
}

node add_shelf(node heading, std::string_view name) {
    const node shelf = add_label(heading, name, {}, style::heading, style::ink.with_alpha(0.2f));
    return shelf.set_box({.fill = style::white.with_alpha(0.35f), .radius = 32}).hide();
}

}  // namespace

board_heading::board_heading(node screen, const game_language& language, board_style style, bool with_clue)
    : language_(&language), style_(style) {
    const node heading = add_group(screen, "heading", {.at = {0, board_ceiling}});
    if (with_clue) clue_ = add_group(heading, "clue", {});
    places_ = {.equation_1 = add_shelf(heading, "equation_1"),
               .equation_2 = add_shelf(heading, "equation_2"),
               .equation_3 = add_shelf(heading, "equation_3"),
               .equation_4 = add_shelf(heading, "equation_4"),
               .equation_1_middle = add_shelf(heading, "equation_1_middle"),
               .equation_3_middle = add_shelf(heading, "equation_3_middle")};
    places_.equations = add_group(heading, "equations", {});
}

row_plan board_heading::operator()(const board_layout& layout, float floor) const {
    const int shelves = layout.equations - 1;
    const float room = board_ceiling - floor - gap_above_row;
    const heading_look& look = look_for(style_, bool(clue_), shelves, room);
    const float lines = look.lines_for(shelves);
    const float spare = room - look.row_height;

    // The shelves grow first, then the clue, then the row.
    const float usual_clue = clue_ ? clue_height : 0;
    // A single equation leaves no lines, and the 1 then avoids a division by zero. With the words
    // look, three shelves and a floor of -200, spare is 791: (791 - 440) / 2 = 175.5 is cut to a
    // pitch of 164, the clue grows to 463 high, and the returned ceiling is 0, exactly the row's
    // 200 above the floor.
    const float pitch = std::clamp((spare - usual_clue) / std::max(lines, 1.f), look.least_pitch, look.most_pitch);
    const float clue_scale = std::clamp((spare - lines * pitch) / clue_height, least_clue_scale, most_clue_scale);
    const float left_over = spare - lines * pitch - usual_clue * clue_scale;
    // Only jigsaws allow more than 1 here; for the other looks both bounds are 1.
    const float row_scale = std::clamp(1 + left_over / look.row_height, 1.f, look.most_row_scale);

    clue_.set_scale(clue_scale);
    arrange_shelves(layout, look, -usual_clue * clue_scale, pitch);
    return {.ceiling = board_ceiling - usual_clue * clue_scale - lines * pitch - gap_above_row,
            .height = look.row_height * row_scale,
            .scale = row_scale};
}

void board_heading::arrange_shelves(const board_layout& layout, const heading_look& look, float top,
                                    float pitch) const {
    for (const node& object : places_.equations.parent().children()) {
        // An earlier board may have used other shelves, so all are hidden before the loop shows
        // those in use.
        object.set_visible(object == clue_ || object == places_.equations);
    }
    const int equations = layout.equations;
    const vec2 step = vec2{look.shelf_width + shelf_gap, pitch} * mirroring(layout.lettering.rtl);
    const int per_line = look.shelves_per_line;
    for (int shelf = 0; shelf < equations - 1; ++shelf) {
        const int line = shelf / per_line;
        const int in_line = std::min(per_line, equations - 1 - line * per_line);
        // Half steps centre odd and even lines alike: two shelves get -1 and 1, three get -2, 0
        // and 2.
        const vec2 half_steps{2 * (shelf % per_line) - (in_line - 1), -2 * line - 1};
        // A shelf alone on its line has the whole line.
        const float width =
            in_line == 1 ? static_cast<float>(per_line) * (look.shelf_width + shelf_gap) - shelf_gap : look.shelf_width;
        // Places count from 1. As many shelves as equations has children stay blank, and the rest
        // show a question mark.
        places_.place_for(shelf + 1, equations)
            .show()
            .set_text(shelf < places_.equations.child_count() ? "" : language_->caption("?"))
            .set_size({width, pitch - shelf_gap})
            .set_anchored_position(vec2{0, top} + half_steps * step / 2.f);
    }
    share_shelves(places_, equations, layout.lettering.rtl);
}

}  // namespace we
