/*
 * Hands clues from a base to levels, builds and checks those levels, and takes clues back. Clues
 * are booked under the level's number, so levels need their numbers before clues are given out. A
 * clue's picture and answers are copied into the level, and the builder makes words and offered
 * parts from that copy. If the bookings no longer fit the levels, they can be worked out again by
 * comparing pictures.
 */
#include "tools/builders.h"
#include "tools/ledger.h"
#include "tools/level_range.h"
#include "tools/makers/pro_library.h"
#include "tools/pairs.h"
#include "tools/rules/level_checks.h"
#include "tools/toolbox.h"
#include "tools/words.h"

namespace we {
namespace {

using clue_entry = a_clue_level_base_info;

// Passed to take_entry for each level that needs a clue.
constexpr int draws_per_clue = 10;

class a_clue_levels_maker_and_changer_and_checker : public tool {
public:
    explicit a_clue_levels_maker_and_changer_and_checker(workshop& shop)
        : shop_(shop), range_(shop, indices_end_included) {}

    setting_list settings() override {
        const setting_list own{
            {"hardness_maximum", &hardness_maximum_, "the hardest clue that a level may be given"},
            {"a_clue_Levels_Info___", &base_, "the clue base: groups of pictures with their answers"},
        };
        return range_.settings() + own + range_.marker_setting();
    }

    operation_list operations() override {
        const operation_list own{
            range_.for_each(
                "select_base_info_for_levels", "gives each level without base entries a free clue",
                [this](level_& level) { give_clue(level); }, if_missing::create),
            range_.returner("unselect_base_info_for_levels", [this](level_& level) { take_clue_back(level); }),
            {"define_selected_base_info_level_number", "works out from the levels which clues are taken",
             [this] { rebook_entries(clues(), range_.levels(), shows_clue); }},
            range_.builder("make_levels", "builds words and offered parts from the base entries", build_scope::all,
                           build_one_clue_level),
            range_.builder("make_levels_selected", "the same for the selected levels, clearing the mark",
                           build_scope::selected_clearing_mark, build_one_clue_level),
            range_.checker("levels_checker_new", "names the levels that cannot be played", check_one_clue_level),
            {"base_info_is_true", "reports answers without a word or with a part twice", [this] { check_answers(); }},
            {"base_info_is_same", "reports clues that share a picture or its word", [this] { report_repeats(); }},
        };
        return range_.numbering_and_return_marks() + own + range_.picture_shuffles() + range_.text_shuffles() +
               range_.selected_be_false();
    }

private:
    // Made anew on each call over the groups in base_.
    ledger<clue_entry> clues() { return ledger_of(base_.a_clue_levels_info__); }

    // The picture alone is not enough: a level without base entries holds no clue, even if its
    // picture is the same.
    static bool shows_clue(const level_& level, const clue_entry& clue) {
        return level_range::has_base_entries(level) && level.main_image == clue.main_image;
    }

    void give_clue(level_& level) {
        // A level that has entries keeps its clue, so a second run does not book another for it.
        if (level_range::has_base_entries(level)) return;
        // A clue needs a picture and at least one answer. The maximum is included: at 3, a clue of
        // hardness 3 may be taken and one of 4 may not.
        const auto* clue =
            take_entry(clues(), level.level_number, draws_per_clue, shop_.random, [&](const auto& entry) {
                return entry.main_image && !entry.answers_.empty() && entry.hardness <= hardness_maximum_;
            });
        // With no clue to be had, the level stays as it was and a later run can try again.
        if (!clue) return;
        level.main_image = clue->main_image;
        for (const auto& [word, parts] : clue->answers_) {
            // Each answer becomes a base entry of its own, which the builder starts from.
            level.correct_word_equations_base.push_back({.word = word, .word_parts = parts});
        }
    }

    void take_clue_back(level_& level) {
        // Frees by number whatever is booked for this level, without comparing pictures.
        free_entries_of(clues(), level.level_number);
        clear_pro_base_info(level);
        // Entries left here would make give_clue pass the level over. The built parts and
        // equations go as well, since they came from the clue that is now free.
        level.correct_word_equations_base.clear();
        level.parts_for_word_equaition.clear();
        level.correct_word_equations.clear();
        level.main_image = {};
    }

    void check_answers() {
        for (const auto& clue : clues()) {
            for (const auto& [word, parts] : clue.entry.answers_) {
                // An empty word counts as one flaw and equal parts add theirs, with a finding for
                // each. An answer with a word and parts that all differ gives none.
                for (int flaws = word.empty() + count_pairs(parts, std::equal_to()); flaws > 0; --flaws) {
                    shop_.report.finding("wrong equation from index: {}with name: {} from index: {}", clue.group_index,
                                         clue.group_name, clue.index);
                }
            }
        }
    }

    void report_repeats() {
        // The pairs come in both orders, so each repeat is reported from either side.
        for_each_pair(clues(), [&](const auto& one, const auto& other) {
            const auto report = [&](const char* what) {
                shop_.report.finding("{} is same in: {} in index: {}and {} in index: {}", what, one.group_name,
                                     one.index, other.group_name, other.index);
            };
            const auto& image = one.entry.main_image;
            const auto& other_image = other.entry.main_image;
            // Two clues without a picture would otherwise count as sharing one.
            if (!image || !other_image) return;
            if (image == other_image) report("images");
            // Finds different pictures whose names match once spaces are ignored. The same picture
            // also has the same name, so it is reported twice, once for each reason.
            if (name_of_image_without_space(image) == name_of_image_without_space(other_image)) {
                report("names of images");
            }
        });
    }

    workshop& shop_;
    level_range range_;
    // Until this is set, only clues of hardness 0 or below are given out.
    int hardness_maximum_ = 0;
    a_clue_levels_info base_;
};

}  // namespace

std::unique_ptr<tool> make_one_clue_builder(workshop& shop) {
    return std::make_unique<a_clue_levels_maker_and_changer_and_checker>(shop);
}

}  // namespace we
