/*
 * Offers the operations that turn a level's base entries into pictures and offered tiles, and that
 * check the outcome. The operations run over the levels that range_ lists, and what the checks
 * find goes to the shop's report. The working order is to fill the empty words, check the base
 * entries, build, and then check the built levels. The base check counts an empty word as a fault,
 * so the filling comes before it.
 */
#include "tools/builders.h"
#include "tools/level_range.h"
#include "tools/rules/level_checks.h"
#include "tools/toolbox.h"
#include "tools/words.h"

namespace we {
namespace {

void name_words_after_pictures(level_& level) {
    for (auto& entry : level.correct_word_equations_base) {
        // A word that is already there is kept, so a second run changes nothing.
        if (entry.word.empty()) entry.word = name_of_image_with_space(entry.image);
    }
}

class tile_total_levels_maker : public tool {
public:
    explicit tile_total_levels_maker(workshop& shop) : report_(shop.report), range_(shop, indices_end_included) {}

    setting_list settings() override {
        // The list holds addresses of members, so it is good only as long as this object lives.
        const setting_list own{
            {"hardness_maximum", &hardness_maximum_, "has no effect"},
            {"a_clue_Levels_Info___", &clue_base_, "has no effect"},
        };
        return range_.settings() + range_.marker_setting() + own;
    }

    operation_list operations() override {
        const operation_list own{
            range_.for_each("make_word_of_images_of_levels", "fills empty words from the names of their pictures",
                            name_words_after_pictures),
            {"levels_checker_base_info", "checks that each base entry has its word, its picture and its four pieces",
             [this] { range_.check_each([this](const listed_level& listed) { check_base_entries(listed); }); }},
            range_.builder("make_levels", "builds pictures and offered tiles from the base entries", build_scope::all,
                           build_tile_level),
            range_.builder("make_levels_selected", "the same for the selected levels, clearing the mark",
                           build_scope::selected_clearing_mark, build_tile_level),
            {"levels_checker_new", "reports levels that are missing, not built or short of a tile",
             [this] { range_.check_each([this](const listed_level& listed) { check_built(listed); }); }},
        };
        return own + range_.picture_shuffles();
    }

private:
    void check_base_entries(const listed_level& listed) {
        // Each fault gives two lines, the name and then the index, so a level with three faults
        // adds six.
        for (auto count = check_tile_base_entries(*listed.level).size(); count > 0; --count) {
            report_.finding("{}", listed.name);
            report_.finding("{}", listed.index);
        }
    }

    void check_built(const listed_level& listed) {
        const auto& level = *listed.level;
        if (level.correct_word_equations.empty()) report_.finding("index: {} is null", listed.index);
        // Tested apart from the solutions above, so a level that lacks both adds the same line
        // twice.
        if (level.parts_for_word_equaition.empty() || !needed_tiles_are_offered(level)) {
            report_.finding("index: {} is null", listed.index);
        }
    }

    tool_report& report_;
    level_range range_;
    // So that a settings file of the one-clue builder serves this tool too.
    int hardness_maximum_ = 0;
    a_clue_levels_info clue_base_;
};

}  // namespace

std::unique_ptr<tool> make_tile_builder(workshop& shop) {
    return std::make_unique<tile_total_levels_maker>(shop);
}

}  // namespace we
