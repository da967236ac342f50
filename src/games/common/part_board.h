#pragma once

#include <optional>
#include <vector>

#include "content/level.h"

namespace we {

using part_row = std::vector<level_part>;

enum class part_use {
    free,
    placed,    ///< in a slot, from which the player can take it back
    hinted,    ///< locked into a slot, or taken away, by a hint
    answered,  ///< in a row that is solved
};

/// The rules of filling one row of slots from the offered parts. Parts and slots go by their indices, so equal parts
/// stay apart.
class part_board {
public:
    part_board() = default;
    /// Any of the `answers` solves the row. Hints, the tutorial and the kind of each slot follow the `solution`.
    part_board(part_row offered, part_row solution, std::vector<part_row> answers);
    /// One more row that solves it, but whose own parts the remove hint does not spare.
    void accept_also(part_row answer) { answers_.push_back(std::move(answer)); }

    // Resuming a level. `hinted_parts` says which of several equal parts the hints had taken. An array of the wrong
    // length counts as nothing saved.
    /// Takes one such part out of play, because another row holds it.
    void set_aside(const level_part& held, part_use use, const std::vector<bool>& hinted_parts);
    void restore_hints(const std::vector<bool>& hinted_slots, const std::vector<bool>& hinted_parts);
    std::vector<bool> hinted_slots() const;
    std::vector<bool> hinted_parts() const;

    const part_row& offered() const { return offered_; }
    const part_row& solution() const { return solution_; }
    int part_count() const { return static_cast<int>(offered_.size()); }
    int slot_count() const { return static_cast<int>(slots_.size()); }
    part_use use_of(int part) const { return uses_.at(part); }
    std::optional<int> part_in(int slot) const { return slots_.at(slot); }
    std::optional<int> slot_of(int part) const;
    std::optional<int> first_empty_slot() const;
    /// What the slots hold; an empty one holds an empty part.
    part_row row() const;
    bool full() const { return !first_empty_slot(); }
    bool solved() const;
    bool has_placed_parts() const;

    /// A picture fits where the solution has a picture, and a text where it has a text.
    bool is_of_kind_for(int part, int slot) const;
    void place(int part, int slot);
    /// Returns the part that is free again, if there was one.
    std::optional<int> take_back(int slot);

    /// Locks the right part into the first slot that has no hint yet, and returns that slot.
    std::optional<int> hint_next_slot();
    /// The parts still in play that no row needs.
    std::vector<int> wrong_parts() const;
    /// Takes a wrong part out of play, also from a slot.
    void remove(int part);

    /// The free part that belongs in the first empty slot.
    std::optional<int> next_right_part() const;
    /// The first part that the player placed where the solution has another.
    std::optional<int> misplaced_part() const;

private:
    std::optional<int> find_part(const level_part& wanted, part_use use) const;
    /// A free one, by preference one whose entry in `hinted_parts` is `hinted`.
    std::optional<int> pick_part(const level_part& wanted, bool hinted, const std::vector<bool>& hinted_parts) const;
    void mark_needed(const level_part& wanted);
    bool slot_is_hinted(int slot) const;
    void lock(int part, int slot);

    part_row offered_;
    part_row solution_;
    std::vector<part_row> answers_;
    std::vector<part_use> uses_;
    std::vector<bool> needed_;
    std::vector<std::optional<int>> slots_;
};

}  // namespace we
