#pragma once

#include <optional>
#include <vector>

#include "games/common/part_board.h"

namespace we {

class level_state_keys;

/// How far a level of several equations has come: what lasts from row to row and from visit to visit.
class level_progress {
public:
    level_progress() = default;
    /// Nothing solved and nothing hinted.
    explicit level_progress(const level_& level);

    /// Takes up what is stored, or starts the level afresh if it was finished or never played.
    void load_disabled_parts_in_down_and_up(const level_state_keys& keys);
    /// Stores what the hints have done to that row and to the offered parts.
    void save_disabled_parts_in_down_and_up(const level_state_keys& keys, int active) const;
    void save_solved_equations(const level_state_keys& keys) const;
    /// The next visit starts afresh.
    void forget(const level_state_keys& keys) const;

    int equation_count() const { return static_cast<int>(equations_.size()); }
    const part_row& parts_of(int equation) const { return equations_.at(equation).parts; }
    /// In level order.
    std::vector<int> solved_equations() const;
    int get_answered_equations_amount() const { return static_cast<int>(solved_equations().size()); }
    /// The first one in level order; none when the level is finished.
    std::optional<int> first_unsolved() const;
    /// The first unsolved one that has exactly those parts.
    std::optional<int> get_answered_equation_index(const part_row& row) const;
    /// The next unsolved one whose row would look different from the active one's.
    std::optional<int> get_another_equation_number_for_solve(int active) const;
    /// Whether the offered parts are enough for all equations.
    bool can_be_solved() const;

    /// The board on which that equation is played: its hints in place, and the parts of other rows out of play.
    part_board board_for(int active) const;
    void keep_hints(int active, const part_board& board);
    /// Solves every equation that has exactly those parts.
    void solve(const part_row& row);

private:
    struct equation_state {
        part_row parts;
        std::vector<bool> hinted_slots;
        bool solved = false;

        bool has_hints() const;
    };

    /// An equation that repeats an earlier one is solved with it, and needs no parts of its own.
    bool repeats_earlier(int equation) const;

    part_row offered_;
    std::vector<equation_state> equations_;
    std::vector<bool> hinted_parts_;
};

}  // namespace we
