#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine_scope.h"
#include "games/common/part_board.h"
#include "games/common/tutorial_pointer.h"
#include "widgets/part_tile.h"

namespace we {

struct board_layout;

struct board_objects {
    node equation;         ///< the row being filled; its parent pops in when a level opens
    node equation_fake_1;  ///< exactly over the row, for parts that are arriving
    node parts_for_word_equation;
    node parts_for_word_equation_fake;            ///< exactly over the grid, for the tutorial's pointer
    node parts_for_word_equation_fake_for_width;  ///< as wide as rows and grid may be
    node sample_square;                           ///< its child "last", if it has one, marks the next slot to fill
    node sample_sign;
    std::optional<box> empty_square;  ///< without it, an empty square looks like a filled one

    /// Lets the scene make room for a board.
    std::function<void(const board_layout&)> make_room;
};

/// How one board is laid out and drawn.
struct board_layout {
    row_geometry row;
    std::vector<std::string> signs;
    grid_geometry grid;
    part_lettering lettering;
    int equations = 1;  ///< in the whole level
    // Of a jigsaw only.
    std::vector<color> square_colours;
    std::vector<color> part_colours;

    float empty_opacity = 0.51f;
    float used_opacity = 0.5f;
};

/// Draws a `part_board` and animates its squares and parts.
class board_view {
public:
    board_view(board_objects objects, const part_board& board);

    /// Makes every square and part anew, for the board as it is now. The animations of the old ones end.
    void build(board_layout layout);
    /// Brings squares and parts into line with the board.
    void refresh() const;
    /// Fills `container` with a row that shows those parts, in this board's look.
    void draw_row(node container, const board_layout& layout, const part_row& parts) const;

    const board_objects& objects() const { return objects_; }
    const board_layout& layout() const { return layout_; }
    const std::vector<node>& equation_squares() const { return equation_squares_; }
    const std::vector<node>& parts_button() const { return parts_button_; }
    /// Whether a part is still popping into that slot.
    bool arriving(int slot) const { return arrivals_.at(slot) > 0; }

    /// The slot's part pops into it.
    routine do_animation_for_add(int slot);
    void do_punch_rotation(int part);
    void do_punch_rotation_for_equation_square();
    void do_animation_for_part_in_down(int part);
    void do_remove_for_part_in_down(int part, bool was_free);
    /// Lets only that part, or none, take taps, and points at it.
    void guide_to(std::optional<int> part, std::optional<color> tint);
    /// The sheet of parts rises from where that marker stands to its place.
    void first_animation_for_down(node from) const;

private:
    std::vector<node> build_squares(node container, const board_layout& layout) const;
    void show_in_square(int slot, const level_part& part) const;

    board_objects objects_;
    const part_board& board_;
    board_layout layout_;
    std::vector<node> equation_squares_;
    std::vector<box> filled_looks_;
    std::vector<int> arrivals_;
    std::vector<node> parts_button_;
    tutorial_pointer pointer_;
    routine_scope routines_;
};

}  // namespace we
