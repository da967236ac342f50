/*
 * Fills a list of levels from a base of finished entries and keeps the two in step. Only
 * main_level_code links a level to its entry: creating a level copies the code along with the
 * content and marks the entry as used, and clearing or copying later finds the entry by it.
 * Entries therefore need their codes before levels are created from them. The checks apply the
 * rules of the chosen game type and write to the report, and the searches for similar content also
 * fill the lists of repeats.
 */
#include <algorithm>
#include <set>

#include "base/input_error.h"
#include "tools/ledger.h"
#include "tools/pairs.h"
#include "tools/rules/game_type_rules.h"
#include "tools/toolbox.h"

namespace we {
namespace {

using placed_entry = placed<levels_info_in_base>;

// Marks a level or entry that has no code, so it must never be given out as one.
constexpr int no_code = 0;
constexpr int highest_code = 999'999;

/// The fields that a level and its entry in the base have in common.
void copy_content(const level_& from, level_& to) {
    // The level's name and filled mark and the entry's used mark are not copied; callers set
    // those. A new shared field has to be added here, or it is lost when filling, clearing and
    // copying back.
    to.main_level_code = from.main_level_code;
    to.subject = from.subject;
    to.series_code = from.series_code;
    to.rtl = from.rtl;
    to.main_image = from.main_image;
    to.dimension_of_grid_for_word_equation = from.dimension_of_grid_for_word_equation;
    to.parts_for_word_equaition = from.parts_for_word_equaition;
    to.correct_word_equation = from.correct_word_equation;
    to.word_image_parts_ = from.word_image_parts_;
}

// Goes by the content of the entry, not by its used mark.
bool is_filled(const placed_entry& place) {
    return level_info_base_is_filled(place.entry.content);
}

std::string place_text(const placed_entry& place) {
    return fmt::format("level info base series: {} level info base index: {}", place.group_name, place.index);
}

class levels_manager : public tool {
public:
    explicit levels_manager(workshop& shop) : shop_(shop) {}

    setting_list settings() override {
        return {
            {"main_levels_game_object", &names_, "the names of the levels, in order"},
            {"language_levels_", &base_, "the base: series of finished levels, with a name prefix and direction"},
            {"game_type", &game_type_, "whose rules the checks apply: one, six, clue or ="},
            {"range_for_create", &range_for_create_, "series_code, try_number, first_level and last_level (from 1)"},
            {"range_for_clear", &range_for_clear_, "first_level and last_level to clear"},
            {"range_for_change_levels_info_base_with_main_levels", &range_for_copy_back_, "those to copy to the base"},
            {"range_for_change_main_levels_levels_info_base_with", &range_for_copy_forward_, "those to copy from it"},
            {"repeats_for_main_levels", &level_repeats_, "written by the checks: pairs of similar levels"},
            {"repeats_for_levels_info_base", &entry_repeats_, "written by the checks: pairs of similar entries"},
        };
    }

    operation_list operations() override {
        const auto over = [this](const filler_range& range, if_missing missing, level_step step) {
            // Holds the range by reference, so that a run sees the numbers set by then, not those
            // from when the list of operations was made.
            return [this, &range, missing, step] {
                const auto numbers = index_range::counted_from_one(range.numbers.first_level, range.numbers.last_level);
                for (const auto& listed : shop_.levels(names_, numbers, missing)) (this->*step)(listed);
            };
        };
        return {
            {"make_main_level_code_for_levels_info_base", "gives each filled entry a code of its own",
             [this] { give_codes(); }},
            {"create_levels", "fills the empty levels with unused entries, creating those that are new",
             over(range_for_create_, if_missing::create, &levels_manager::create_level)},
            {"clear_levels", "empties levels and frees their entries",
             over(range_for_clear_, if_missing::refuse, &levels_manager::clear_level)},
            {"change_levels_info_base_with_main_levels", "copies levels back into the entries with their codes",
             over(range_for_copy_back_, if_missing::refuse, &levels_manager::copy_back)},
            {"change_main_levels_with_levels_info_base", "copies entries into the unfilled levels with their codes",
             over(range_for_copy_forward_, if_missing::refuse, &levels_manager::copy_forward)},
            {"check_that_main_levels_is_correct", "reports levels that are missing or break the rules",
             [this] { check_levels(); }},
            {"which_levels_info_base_is_not_filled", "reports incomplete entries", [this] { report_unfilled(); }},
            {"check_that_levels_info_base_is_correct", "reports entries that break the rules",
             [this] { check_entries(); }},
            {"check_repeats_in_main_levels", "reports similar levels", [this] { find_similar_levels(); }},
            {"check_repeats_in_levels_info_base", "reports similar entries", [this] { find_similar_entries(); }},
        };
    }

private:
    using level_step = void (levels_manager::*)(const listed_level&);

    // Made anew on each call, but its places refer to the entries in base_, so changes made
    // through them are kept.
    ledger<levels_info_in_base> entries() { return ledger_of(base_.levels_info_in_base_series); }
    const game_type_rules& rules() const { return rules_of_game_type(game_type_); }

    // Searches the base from the start and returns the first entry with the level's code, or null.
    levels_info_in_base* entry_of(const level_& level) {
        // Without this, a level with no code would match the first entry that has none either.
        if (level.main_level_code == no_code) return nullptr;
        for (const auto& place : entries()) {
            if (place.entry.content.main_level_code == level.main_level_code) return &place.entry;
        }
        return nullptr;
    }

    void give_codes() {
        // Starting with zero keeps it from being given out and makes the first insertion below
        // fail, which forces a draw for an entry without a code.
        std::set<int> taken{no_code};
        // All codes are collected before any is given, so a new one cannot clash with an entry
        // further on.
        for (const auto& place : entries()) taken.insert(place.entry.content.main_level_code);
        for (const auto& place : entries()) {
            auto& code = place.entry.content.main_level_code;
            // Existing codes are never changed, as levels may already carry them.
            if (code != no_code || !is_filled(place)) continue;
            // Zero is in the set as well, so when all 999,999 codes are taken it holds 1,000,000.
            // The search below would then never end.
            if (std::ssize(taken) > highest_code) throw input_error("every level code is taken");
            while (!taken.insert(code).second) code = shop_.random.range(1, highest_code + 1);
        }
    }

    void fill(const listed_level& listed, const levels_info_in_base& entry) {
        copy_content(entry.content, *listed.level);
        listed.level->level_name = fmt::format("{} {}", base_.levels_name_prefix, listed.number());
        // Has to follow the copy, which sets the direction from the entry; the direction of the
        // whole base wins.
        listed.level->rtl = base_.rtl;
        listed.level->filled = true;
    }

    void create_level(const listed_level& listed) {
        // Filled levels are passed over, so a second run only fills the gaps.
        if (listed.level->filled) return;
        // Gathered again for each level, because the entry given to the one before is now used.
        std::vector<levels_info_in_base*> eligible;
        for (const auto& place : entries()) {
            if (!place.entry.used && place.entry.content.series_code == range_for_create_.series_code &&
                is_filled(place)) {
                eligible.push_back(&place.entry);
            }
        }
        // The draw is made among eligible entries only, so one is enough: a try_number of 1 does
        // the same as 50, and below 1 nothing is filled.
        if (eligible.empty() || range_for_create_.try_number < 1) {
            shop_.report.finding("level {} is not filled.", listed.number());
            return;
        }
        auto& entry = *shop_.random.pick(eligible);
        fill(listed, entry);
        entry.used = true;
    }

    void clear_level(const listed_level& listed) {
        // Must come before the content is wiped, since the code that leads to the entry goes with
        // it.
        if (auto* entry = entry_of(*listed.level)) entry->used = false;
        copy_content({}, *listed.level);
        listed.level->level_name.clear();
        listed.level->filled = false;
    }

    void copy_back(const listed_level& listed) {
        // Levels whose code is not in the base are skipped without a finding.
        if (auto* entry = entry_of(*listed.level)) {
            copy_content(*listed.level, entry->content);
            entry->used = true;
        }
    }

    void copy_forward(const listed_level& listed) {
        // Only unfilled levels are written to, so changes made in a filled level are not lost.
        if (const auto* entry = entry_of(*listed.level); entry && !listed.level->filled) fill(listed, *entry);
    }

    void check_levels() {
        level_repeats_.clear();
        // Missing levels come back as null, so they are reported and the check goes on. Levels
        // that exist but are not filled pass.
        for (const auto& [index, name, level] : shop_.levels(names_, if_missing::give_null)) {
            if (!level || (level->filled && !rules().level_is_right(*level))) {
                shop_.report.finding("level: {} is wrong", index);
            }
        }
    }

    void report_unfilled() {
        level_repeats_.clear();
        for (const auto& place : entries()) {
            if (!is_filled(place)) shop_.report.finding("level with {} is not filled", place_text(place));
        }
    }

    void check_entries() {
        level_repeats_.clear();
        for (const auto& place : entries()) {
            if (is_filled(place) && !rules().entry_is_right(place.entry.content)) {
                shop_.report.finding("level with {} is wrong", place_text(place));
            }
        }
    }

    // The lists get each pair from both sides, the report only from the earlier one.

    void find_similar_levels() {
        level_repeats_.clear();
        auto levels = shop_.levels(names_, if_missing::give_null);
        // Removing these first lets the comparison use the pointers untested. Each remaining level
        // still carries its index in the full list.
        std::erase_if(levels, [](const listed_level& listed) { return !listed.level || !listed.level->filled; });
        for_each_pair(levels, [&](const listed_level& one, const listed_level& other) {
            if (!rules().are_similar(*one.level, *other.level)) return;
            level_repeats_.push_back({one.index, other.index});
            // Both are elements of the same vector, so the lower address is the earlier level.
            // Handing over copies would break this test.
            if (&one < &other) shop_.report.finding("level {} similar to level {}", one.index, other.index);
        });
    }

    void find_similar_entries() {
        entry_repeats_.clear();
        for_each_pair(entries(), [&](const placed_entry& one, const placed_entry& other) {
            // Nothing was filtered out beforehand, so incomplete entries are passed over here.
            if (!is_filled(one) || !is_filled(other)) return;
            if (!rules().are_similar(one.entry.content, other.entry.content)) return;
            // An index is only unique within its series, so the group goes with it.
            entry_repeats_.push_back({one.group_index, one.index, other.group_index, other.index});
            if (&one < &other) shop_.report.finding("{} similar to {}", place_text(one), place_text(other));
        });
    }

    workshop& shop_;
    std::vector<std::string> names_;
    level_info_base base_;
    std::string game_type_;
    // The operations hold references to these four ranges, each of which belongs to one operation.
    filler_range range_for_create_;
    filler_range range_for_clear_;
    filler_range range_for_copy_back_;
    filler_range range_for_copy_forward_;
    std::vector<repeat_for_main_level> level_repeats_;
    std::vector<repeat_for_levels_info_base> entry_repeats_;
};

}  // namespace

std::unique_ptr<tool> make_level_filler(workshop& shop) {
    return std::make_unique<levels_manager>(shop);
}

}  // namespace we
