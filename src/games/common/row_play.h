#pragma once

#include "games/common/board_view.h"
#include "games/common/status_line.h"

namespace we {

struct game_services;

/// Which parts a slot accepts.
enum class fit_rule { by_kind, by_colour, any_part };

/// Where screens differ in how a row is played.
struct row_rules {
    bool guided = false;  ///< the tutorial lets the player tap only the next right part
    std::optional<color> pointer_tint = pointer_green;
    fit_rule fit = fit_rule::by_kind;
    bool empty_squares_take_taps = false;
    bool right_row_is_final = false;  ///< even while its last part is still arriving
};

/// Plays one row by taps and hints, up to the moment when it is right.
class row_play {
public:
    class listener {
    public:
        /// A part has entered or left the row.
        virtual void row_changed() = 0;
        /// The row is right. It takes no more taps or hints until the next `begin`.
        virtual void row_solved() = 0;

    protected:
        ~listener() = default;
    };

    row_play(game_services& services, board_objects objects, status_line& status, listener& owner);

    /// Replaces the board, and ends whatever the old one was doing. One that is solved already is reported after the
    /// time that a part takes to arrive.
    void begin(part_board board, board_layout layout, row_rules rules);
    /// Leaves nothing to see or tap.
    void clear();
    /// The row's entrance when a level opens.
    void first_animation_for_equation();

    const part_board& board() const { return board_; }
    const board_view& view() const { return view_; }
    /// False once the row is full and right.
    bool open() const { return board_.slot_count() > 0 && !board_.solved(); }

    // These play the sound of a hint, and return false if there is nothing left for them to do.
    bool hint_add();
    bool hint_remove(int most_parts);

    /// Pops the squares one after another, each with a star and, if `earn_coin`, a coin. The coins are booked before
    /// this returns.
    routine celebrate(bool earn_coin);
    node next_correct_tap() const;

private:
    void part_button_click(int part);
    void equation_square_button_click(int slot);
    bool locked() const { return reported_ || (rules_.right_row_is_final && board_.solved()); }
    bool part_button_click_is_correct(int part, int slot) const;
    void refuse(int part);
    void take_back(int slot);
    void changed();
    void report_if_solved();
    routine land(int slot);
    routine resume_solved_row();
    routine do_animation_for_equation_square(node square);

    game_services& services_;
    status_line& status_;
    listener& owner_;
    part_board board_;
    board_view view_;
    row_rules rules_;
    bool reported_ = false;
    routine_scope routines_;
    routine_scope entrance_;
};

}  // namespace we
