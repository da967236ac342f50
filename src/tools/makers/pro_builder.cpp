/*
 * Offers the operations that turn a library of equations into pro and bonus levels. The usual path
 * is to harvest pools of distractors from other levels, give each level an entry of the library,
 * and build the level's offered parts and answers from both. Giving copies the entry into the
 * level, so building and checking levels read that copy and not the library. The pools, the
 * library and the check switches are members that the settings write to directly, and the
 * operations find there what was set or what an earlier one left.
 */
#include "tools/builders.h"
#include "tools/level_range.h"
#include "tools/makers/distractor_pools.h"
#include "tools/makers/pro_library.h"
#include "tools/toolbox.h"

namespace we {
namespace {

class pro_levels_maker_and_changer_and_checker : public tool {
public:
    explicit pro_levels_maker_and_changer_and_checker(workshop& shop)
        : shop_(shop), range_(shop, indices_end_included) {}

    setting_list settings() override {
        // The list holds addresses of fields inside pools_, library_ and switches_, so those
        // objects must stay where they are while the settings are in use.
        const setting_list own{
            {"diverse_levels", &diverse_levels_, "the levels whose offered parts are harvested into the pools"},
            {"word_Parts_for_use_in_levels", &pools_.word_Parts_for_use_in_levels, "the pools of distractor texts"},
            {"image_Parts_for_use_in_levels", &pools_.image_Parts_for_use_in_levels,
             "the pools of distractor pictures"},
            {"pro_Levels_Info___", &library_.pro_Levels_Info___, "the library: groups of equations with their signs"},
            {"correct_with_voice", &library_.correct_with_voice, "select only entries with this mark"},
            {"less_than_4_letters", &library_.less_than_4_letters, "select only entries with this mark"},
            {"hardness_maximum", &library_.hardness_maximum, "the hardest entry that a level may be given"},
            {"check_equation_text", &switches_.check_equation_text, "parts and signs must read as the equation's text"},
            {"check_signs", &switches_.check_signs, "there must be one of + - = between every two parts"},
            {"main_image_part_is_in_last", &switches_.main_image_part_is_in_last,
             "a pro equation must end with a picture; when false, begin with one"},
            {"bonus_levels", &bonus_levels_, "has no effect"},
        };
        return range_.settings() + own + range_.marker_setting();
    }

    operation_list operations() override {
        return pool_operations() + range_.numbering_and_return_marks() + library_operations() + builders() +
               range_.picture_shuffles() + range_.text_shuffles() + range_.selected_be_false() + checkers();
    }

private:
    operation_list pool_operations() {
        // Called when an operation runs, not when the list is made, so it sees the diverse_levels
        // set by then. The operations copy it, since this local is gone once the list is returned.
        const auto sources = [this] { return shop_.levels(diverse_levels_, if_missing::refuse); };
        return {
            {"make_word_parts_for_use_in_levels", "harvests the text pools from diverse_levels",
             [=, this] { pools_.harvest_texts(sources()); }},
            {"make_image_parts_for_use_in_levels", "harvests the picture pools from diverse_levels",
             [=, this] { pools_.harvest_pictures(sources()); }},
            {"remove_word_parts_3_plus_for_use_in_levels", "drops texts of four letters or more from the pools",
             [this] { pools_.remove_long_texts(); }},
        };
    }

    operation_list library_operations() {
        // The inner function copies form, because the parameter ends with the call to give.
        const auto give = [this](pro_form form) {
            return [=, this](level_& level) { library_.give_entry(level, form, shop_.random); };
        };
        // Both selections skip a level that already has equations, so running the bonus one over
        // pro levels does not convert them; their entries must be returned first.
        return {
            range_.for_each("select_base_info_for_levels", "gives each level without equations a free entry",
                            give(pro_form::pro), if_missing::create),
            range_.for_each("select_base_info_for_bonus_levels", "the same with plus signs only and six texts",
                            give(pro_form::bonus), if_missing::create),
            range_.returner("unselect_base_info_for_levels",
                            [this](level_& level) { library_.take_entry_back(level); }),
            {"define_selected_base_info_level_number", "works out from the levels which entries are taken",
             [this] { library_.rebook(range_.levels()); }},
        };
    }

    operation_list builders() {
        // Passes has_pro_equations along with the build step: on a level without equations, build
        // would clear the answers and put none back.
        const auto builder = [this](const char* name, const char* help, build_scope scope, pro_form form) {
            return range_.builder(
                name, help, scope, [=, this](level_& level) { build(level, form); }, has_pro_equations);
        };
        const char* same = "the same for the selected levels, clearing the mark";
        return {
            builder("make_levels", "builds pro levels from their equations", build_scope::all, pro_form::pro),
            builder("make_levels_selected", same, build_scope::selected_clearing_mark, pro_form::pro),
            builder("make_bonus_levels", "builds bonus levels from their equations", build_scope::all, pro_form::bonus),
            builder("make_bonus_levels_selected", same, build_scope::selected_clearing_mark, pro_form::bonus),
            range_.builder("make_selected_levels",
                           "builds the selected levels from base entries, as multi-equation levels",
                           build_scope::selected, build_multi_equation_level),
        };
    }

    operation_list checkers() {
        // Not all of these merely look: base_info_is_same also changes the level_number of free
        // entries that repeat another, so it alters the library.
        return {
            {"base_info_is_true", "checks the signs, texts and parts of the library's entries",
             [this] { library_.check_entries(switches_, shop_.report); }},
            {"base_info_is_same", "keeps back the free entries that repeat another",
             [this] { library_.keep_back_repeats(shop_.report); }},
            {"levels_base_info_checker", "checks the signs, texts and parts that the levels are built from",
             [this] { range_.check_each([this](const listed_level& listed) { check_base_info(listed); }); }},
            range_.checker("levels_checker_new", "names the pro levels that cannot be played",
                           [this](const level_& level) { return check_pro_level(level, switches_); }),
            range_.checker("bonus_levels_checker_new", "names the bonus levels that cannot be played",
                           [this](const level_& level) { return check_bonus_level(level, switches_); }),
        };
    }

    // The offered parts depend on the pools and on random draws, so the pools must be filled
    // first, and a second build of the same level can offer other parts.
    void build(level_& level, pro_form form) {
        level.parts_for_word_equaition = pools_.parts_to_offer(level.pro_level_base_info_, shop_.random);
        // Without this a rebuild would add to the old answers: two equations built twice would
        // leave four.
        level.correct_word_equations.clear();
        for (const auto& equation : level.pro_level_base_info_.pro_Level_equations_) {
            // One answer comes from each equation, in the same order, and fields not named here
            // take their defaults.
            level.correct_word_equations.push_back({
                .word = form == pro_form::bonus ? equation.main_image_name : equation.equation_text,
                .correct_word_equation = equation.correct_word_equation,
            });
        }
    }

    void check_base_info(const listed_level& listed) {
        // Just the number of flaws is used, so a level with three flaws is named three times, with
        // no word on which they are.
        for (auto count = check_pro_base_info(listed.level->pro_level_base_info_, switches_).size(); count > 0;
             --count) {
            shop_.report.finding("{}", listed.name);
        }
    }

    workshop& shop_;
    level_range range_;
    std::vector<std::string> diverse_levels_;
    distractor_pools pools_;
    pro_library library_;
    pro_check_switches switches_;
    bool bonus_levels_ = false;
};

}  // namespace

std::unique_ptr<tool> make_pro_builder(workshop& shop) {
    return std::make_unique<pro_levels_maker_and_changer_and_checker>(shop);
}

}  // namespace we
