/*
 * Builds and checks levels with several equations. The work is done by shared functions; this tool
 * joins them to a range, which picks the levels and brings along the common settings and shuffles.
 * The range is set up as indices with the end left out.
 */
#include "tools/builders.h"
#include "tools/level_range.h"
#include "tools/rules/level_checks.h"
#include "tools/toolbox.h"

namespace we {
namespace {

class levels_maker_and_changer_and_checker_new : public tool {
public:
    explicit levels_maker_and_changer_and_checker_new(workshop& shop) : range_(shop, indices_end_excluded) {}

    setting_list settings() override {
        const setting_list own{{"check_word_name", &check_word_name_, "each word must be the name of its picture"}};
        return range_.settings() + own + range_.marker_setting();
    }

    operation_list operations() override {
        // Both builders call the same function and differ only in which levels they take. The
        // checker is wrapped in a lambda because it needs a second argument, read from the setting
        // each time a level is checked.
        const operation_list own{
            range_.builder("make_levels", "builds equations and offered parts from the base entries", build_scope::all,
                           build_multi_equation_level),
            range_.builder("make_selected_levels", "the same for the selected levels", build_scope::selected,
                           build_multi_equation_level),
            range_.checker("levels_checker_new", "names the levels that cannot be played",
                           [this](const level_& level) { return check_multi_equation_level(level, check_word_name_); }),
            {"check_levels", "does nothing; the check is levels_checker_new", [] {}},
        };
        return own + range_.picture_shuffles() + range_.text_shuffles() + range_.selected_be_false();
    }

private:
    level_range range_;
    // Off unless set, so by default the check is told not to compare words with the names of their
    // pictures.
    bool check_word_name_ = false;
};

}  // namespace

std::unique_ptr<tool> make_multi_equation_builder(workshop& shop) {
    return std::make_unique<levels_maker_and_changer_and_checker_new>(shop);
}

}  // namespace we
