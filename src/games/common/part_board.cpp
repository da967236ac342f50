/*
 * Tracks which offered part sits in which slot. `slots_` holds a part's index for each slot and
 * `uses_` a state for each part, and the two are changed together. A hinted part is either locked
 * in a slot or removed from play, in which case no slot holds it. When a level is resumed, parts
 * held by other rows must be set aside before restore_hints(), which picks from the free parts and
 * removes those that no row needs.
 */
#include "games/common/part_board.h"

#include <algorithm>
#include <utility>

namespace we {

part_board::part_board(part_row offered, part_row solution, std::vector<part_row> answers)
    : offered_(std::move(offered)),
      solution_(std::move(solution)),
      answers_(std::move(answers)),
      uses_(offered_.size(), part_use::free),
      needed_(offered_.size()),
      slots_(solution_.size()) {
    // The parts of every answer given here are spared by the remove hint, along with all their
    // equal copies.
    for (const auto& answer : answers_) {
        for (const auto& part : answer) mark_needed(part);
    }
}

void part_board::set_aside(const level_part& held, part_use use, const std::vector<bool>& hinted_parts) {
    // Marks the equal copies too, and does so even when no free part is left to set aside.
    mark_needed(held);
    if (const auto part = pick_part(held, use == part_use::hinted, hinted_parts)) uses_[*part] = use;
}

void part_board::restore_hints(const std::vector<bool>& hinted_slots, const std::vector<bool>& hinted_parts) {
    if (hinted_slots.size() == slots_.size()) {
        for (int slot = 0; slot < slot_count(); ++slot) {
            if (!hinted_slots[slot]) continue;
            // Locking takes the part out of the free ones, so two slots that want equal parts
            // receive two different indices.
            if (const auto part = pick_part(solution_[slot], true, hinted_parts)) lock(*part, slot);
        }
    }
    if (hinted_parts.size() != offered_.size()) return;
    // A needed part is spent only by the slot that holds it, so a damaged save cannot make the level unwinnable.
    for (const int part : wrong_parts()) {
        if (hinted_parts[part]) remove(part);
    }
}

std::vector<bool> part_board::hinted_slots() const {
    std::vector<bool> hinted;
    for (int slot = 0; slot < slot_count(); ++slot) hinted.push_back(slot_is_hinted(slot));
    return hinted;
}

std::vector<bool> part_board::hinted_parts() const {
    std::vector<bool> hinted;
    for (const part_use use : uses_) hinted.push_back(use == part_use::hinted);
    return hinted;
}

std::optional<int> part_board::slot_of(int part) const {
    const auto found = std::ranges::find(slots_, std::optional{part});
    return found == slots_.end() ? std::nullopt : std::optional<int>{found - slots_.begin()};
}

std::optional<int> part_board::first_empty_slot() const {
    for (int slot = 0; slot < slot_count(); ++slot) {
        if (!slots_[slot]) return slot;
    }
    return std::nullopt;
}

part_row part_board::row() const {
    part_row held;
    for (const auto& part : slots_) held.push_back(part ? offered_[*part] : level_part{});
    return held;
}

bool part_board::solved() const {
    return full() && std::ranges::find(answers_, row()) != answers_.end();
}

bool part_board::has_placed_parts() const {
    return std::ranges::find(uses_, part_use::placed) != uses_.end();
}

bool part_board::is_of_kind_for(int part, int slot) const {
    return bool(offered_.at(part).image) == bool(solution_.at(slot).image);
}

void part_board::place(int part, int slot) {
    slots_.at(slot) = part;
    uses_.at(part) = part_use::placed;
}

std::optional<int> part_board::take_back(int slot) {
    // A locked slot refuses, which looks the same to the caller as an empty one: nothing has
    // become free.
    if (slot_is_hinted(slot)) return std::nullopt;
    const auto part = std::exchange(slots_[slot], std::nullopt);
    if (part) uses_[*part] = part_use::free;
    return part;
}

std::optional<int> part_board::hint_next_slot() {
    int slot = 0;
    while (slot < slot_count() && slot_is_hinted(slot)) ++slot;
    if (slot == slot_count()) return std::nullopt;

    // The slot is emptied first, which frees whatever the player had put there. If that was
    // already the right part, the same index is locked again rather than an equal copy.
    const auto held = take_back(slot);
    auto part = held && offered_[*held] == solution_[slot] ? held : find_part(solution_[slot], part_use::free);
    // When no free copy is left, one is taken from another slot. If the only fitting part for slot
    // 0 lies in slot 2, it moves to slot 0 and slot 2 becomes empty.
    if (!part) part = find_part(solution_[slot], part_use::placed);
    if (!part) return std::nullopt;
    if (const auto elsewhere = slot_of(*part)) take_back(*elsewhere);
    lock(*part, slot);
    return slot;
}

std::vector<int> part_board::wrong_parts() const {
    std::vector<int> wrong;
    for (int part = 0; part < part_count(); ++part) {
        // A part the player has placed still counts as wrong, while one already removed does not
        // come up again.
        if (!needed_[part] && uses_[part] != part_use::hinted) wrong.push_back(part);
    }
    return wrong;
}

void part_board::remove(int part) {
    // The slot must be cleared before the part is marked. Once marked as hinted, the part would
    // make take_back() refuse and would stay in its slot.
    if (const auto slot = slot_of(part)) take_back(*slot);
    uses_.at(part) = part_use::hinted;
}

std::optional<int> part_board::next_right_part() const {
    const auto slot = first_empty_slot();
    return slot ? find_part(solution_[*slot], part_use::free) : std::nullopt;
}

std::optional<int> part_board::misplaced_part() const {
    for (int slot = 0; slot < slot_count(); ++slot) {
        // Parts are compared by content, so an equal copy in the right place is not misplaced.
        // Empty slots are passed over.
        if (slots_[slot] && offered_[*slots_[slot]] != solution_[slot]) return slots_[slot];
    }
    return std::nullopt;
}

std::optional<int> part_board::find_part(const level_part& wanted, part_use use) const {
    for (int part = 0; part < part_count(); ++part) {
        if (uses_[part] == use && offered_[part] == wanted) return part;
    }
    return std::nullopt;
}

std::optional<int> part_board::pick_part(const level_part& wanted, bool hinted,
                                         const std::vector<bool>& hinted_parts) const {
    // The saved array settles which of several equal parts is meant. With two equal parts and
    // {false, true} saved, a hinted request gets part 1 and any other gets part 0. If the array
    // has another length or no entry fits, the first free copy is used.
    if (hinted_parts.size() == offered_.size()) {
        for (int part = 0; part < part_count(); ++part) {
            if (uses_[part] == part_use::free && offered_[part] == wanted && hinted_parts[part] == hinted) return part;
        }
    }
    return find_part(wanted, part_use::free);
}

void part_board::mark_needed(const level_part& wanted) {
    for (int part = 0; part < part_count(); ++part) {
        if (offered_[part] == wanted) needed_[part] = true;
    }
}

bool part_board::slot_is_hinted(int slot) const {
    return slots_.at(slot) && uses_[*slots_[slot]] == part_use::hinted;
}

void part_board::lock(int part, int slot) {
    slots_[slot] = part;
    uses_[part] = part_use::hinted;
}

}  // namespace we
