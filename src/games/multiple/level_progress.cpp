/*
 * Keeps which equations of a level are solved and what hints have fixed, and carries that between
 * storage and the board. After loading, board_for() builds the board for one equation;
 * keep_hints() copies its hints back, and solve() marks a finished row. These two change memory
 * only, so a save has to follow. Equations count from 0 here but from 1 in the stored keys.
 */
#include "games/multiple/level_progress.h"

#include <algorithm>

#include "services/keys.h"

namespace we {
namespace {

/// An array of the wrong length was saved for another version of the level, and counts as nothing saved.
void restore(std::vector<bool>& flags, const stored_bools& key) {
    if (auto stored = key.get(); stored.size() == flags.size()) flags = std::move(stored);
}

}  // namespace

level_progress::level_progress(const level_& level)
    : offered_(level.parts_for_word_equaition), hinted_parts_(offered_.size()) {
    for (const auto& equation : level.correct_word_equations) {
        const auto& parts = equation.correct_word_equation;
        equations_.push_back({parts, std::vector<bool>(parts.size())});
    }
}

void level_progress::load_disabled_parts_in_down_and_up(const level_state_keys& keys) {
    if (keys.level_new_start().get()) {
        // An empty array does not match the length of a row with parts, so restore() below leaves
        // its slots unhinted.
        for (int number = 1; number <= equation_count(); ++number) keys.answered_equation_parts_hinted(number).set({});
        // Relies on a newly built object, whose flags are all still false.
        keys.parts_in_down_hinted().set(hinted_parts_);
        keys.level_new_start().set(false);
    }
    restore(hinted_parts_, keys.parts_in_down_hinted());
    for (int number = 1; auto& equation : equations_) {
        equation.solved = keys.answered_equation(number).get();
        // The number moves on only here, after both keys of this equation have been read.
        restore(equation.hinted_slots, keys.answered_equation_parts_hinted(number++));
    }
}

void level_progress::save_disabled_parts_in_down_and_up(const level_state_keys& keys, int active) const {
    // A hint touches only the active row and the shared parts, so the other rows need no saving.
    // An index out of range throws.
    keys.answered_equation_parts_hinted(active + 1).set(equations_.at(active).hinted_slots);
    keys.parts_in_down_hinted().set(hinted_parts_);
}

void level_progress::save_solved_equations(const level_state_keys& keys) const {
    for (const int equation : solved_equations()) keys.answered_equation(equation + 1).set(true);
}

void level_progress::forget(const level_state_keys& keys) const {
    // The solved flags are cleared here, but the hints stay stored until the next load sees this
    // flag and clears them. The object itself is unchanged and still counts its equations as
    // solved.
    keys.level_new_start().set(true);
    for (int number = 1; number <= equation_count(); ++number) keys.answered_equation(number).set(false);
}

std::vector<int> level_progress::solved_equations() const {
    std::vector<int> solved;
    for (int equation = 0; equation < equation_count(); ++equation) {
        if (equations_[equation].solved) solved.push_back(equation);
    }
    return solved;
}

std::optional<int> level_progress::first_unsolved() const {
    const auto found = std::ranges::find(equations_, false, &equation_state::solved);
    return found == equations_.end() ? std::nullopt : std::optional<int>{found - equations_.begin()};
}

std::optional<int> level_progress::get_answered_equation_index(const part_row& row) const {
    for (int equation = 0; equation < equation_count(); ++equation) {
        // The order of the parts matters too. Solved equations are passed over, so a finished row
        // must be looked up before solve() marks it.
        if (!equations_[equation].solved && parts_of(equation) == row) return equation;
    }
    return std::nullopt;
}

std::optional<int> level_progress::get_another_equation_number_for_solve(int active) const {
    const auto& current = equations_.at(active);
    for (int step = 1; step < equation_count(); ++step) {
        // Starts after the active one and wraps round: with four equations and 2 active, it tries
        // 3, 0 and 1.
        const int index = (active + step) % equation_count();
        const auto& other = equations_[index];
        if (other.solved) continue;
        // Two rows of equal length without hints look the same when empty, so a change between
        // them would show nothing.
        if (other.parts.size() != current.parts.size() || other.has_hints() || current.has_hints()) return index;
    }
    return std::nullopt;
}

bool level_progress::can_be_solved() const {
    part_row left = offered_;
    for (int equation = 0; equation < equation_count(); ++equation) {
        if (repeats_earlier(equation)) continue;
        if (parts_of(equation).empty()) return false;
        for (const auto& part : parts_of(equation)) {
            const auto found = std::ranges::find(left, part);
            if (found == left.end()) return false;
            // Uses up one copy of the part. With A, B and C offered, the rows A B and A C fail,
            // because the first row has taken the only A.
            left.erase(found);
        }
    }
    return true;
}

part_board level_progress::board_for(int active) const {
    std::vector<part_row> answers;
    for (const auto& equation : equations_) {
        // All unsolved rows go to the board, not just the active one, since the player may
        // complete another of them.
        if (!equation.solved) answers.push_back(equation.parts);
    }
    part_board board(offered_, parts_of(active), std::move(answers));

    for (int index = 0; index < equation_count(); ++index) {
        const auto& other = equations_[index];
        // Passes over the active row and its repeats, whose parts must stay in play, and later
        // repeats of other rows, whose parts would be set aside twice.
        if (other.parts == parts_of(active) || repeats_earlier(index)) continue;
        for (std::size_t slot = 0; slot < other.parts.size(); ++slot) {
            // A hinted slot stays hinted even in a solved row. With three slots and the first
            // hinted, a solved row sets aside one part as hinted and two as answered; an unsolved
            // one sets aside only the first.
            if (other.hinted_slots[slot]) {
                board.set_aside(other.parts[slot], part_use::hinted, hinted_parts_);
            } else if (other.solved) {
                board.set_aside(other.parts[slot], part_use::answered, hinted_parts_);
            }
        }
    }
    board.restore_hints(equations_[active].hinted_slots, hinted_parts_);
    return board;
}

void level_progress::keep_hints(int active, const part_board& board) {
    equations_.at(active).hinted_slots = board.hinted_slots();
    hinted_parts_ = board.hinted_parts();
}

void level_progress::solve(const part_row& row) {
    // The comparison is made before the `|=`, which keeps equations that were solved earlier.
    for (auto& equation : equations_) equation.solved |= equation.parts == row;
}

bool level_progress::equation_state::has_hints() const {
    return std::ranges::find(hinted_slots, true) != hinted_slots.end();
}

bool level_progress::repeats_earlier(int equation) const {
    // The search stops at the latest at the equation itself. For the rows X, Y, X, index 2 finds 0
    // and is a repeat, while index 1 finds itself and is not.
    return std::ranges::find(equations_, parts_of(equation), &equation_state::parts) - equations_.begin() < equation;
}

}  // namespace we
