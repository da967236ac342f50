/*
 * Turns a tool's list of level names and its two range ends into operations over levels. Most of
 * them go through `for_each`, which clips the range to the list, while checks go through
 * `check_each`, which refuses a range that does not fit. The operations capture `this` and read
 * names and ends only when run, so the object must outlive them and stay where it is.
 */
#include "tools/level_range.h"

#include "base/input_error.h"

namespace we {
namespace {

// The action is copied into the wrapper, which can therefore outlive the argument.
level_range::level_action if_selected(level_range::level_action action) {
    return [action](level_& level) {
        if (level.selected) action(level);
    };
}

}  // namespace

setting_list level_range::settings() {
    return {
        {"levels", &names_, "the names of the levels, in order"},
        {convention_.first_name, &first_, convention_.first_help},
        {convention_.last_name, &last_, convention_.last_help},
    };
}

setting_list level_range::marker_setting() {
    return {{"empty_image", &empty_image_, "has no effect: the shuffles need no marker picture"}};
}

std::vector<listed_level> level_range::levels(if_missing missing) const {
    return shop_.levels(names_, range(), missing);
}

void level_range::check_each(const std::function<void(const listed_level&)>& check) const {
    // The range is tested before any level is looked up, so a refused range yields no findings.
    // With ends counted from 1, a range of 1 to 3 becomes positions 0 to 2 and needs at least
    // three names.
    for (const auto& listed : shop_.levels(names_, range().required_in(names_.size()), if_missing::give_null)) {
        if (listed.level) {
            check(listed);
        } else {
            shop_.report.finding("index: {} is null", listed.index);
        }
    }
}

operation level_range::for_each(std::string name, std::string help, level_action action, if_missing missing) const {
    const auto run = [=, this] {
        for (const auto& listed : levels(missing)) {
            try {
                // The level is dereferenced untested, so `missing` must not be `give_null` here.
                action(*listed.level);
            } catch (const input_error& refusal) {
                // The level's name goes in front of the reason, since the action knows only the
                // level. The refusal ends the loop, and levels handled before it keep their
                // changes.
                throw input_error(fmt::format("{}: {}", listed.name, refusal.what()));
            }
        }
    };
    return {name, help, run};
}

operation level_range::builder(std::string name, std::string help, build_scope scope, level_action build,
                               bool (*has_material)(const level_&)) const {
    const level_action action = [=](level_& level) {
        if (!has_material(level)) return;
        // The mark goes before the build, so it stays cleared even when `build` throws. A level
        // without material has already returned above and keeps its mark.
        if (scope == build_scope::selected_clearing_mark) level.selected = false;
        build(level);
    };
    // Both selected scopes need the `if_selected` wrapper; it tests the mark before the action can
    // clear it.
    return for_each(name, help, scope == build_scope::all ? action : if_selected(action));
}

operation level_range::checker(std::string name, std::string help, rule check) const {
    const auto report_faults = [=, this](const listed_level& listed) {
        if (listed.level->correct_word_equations.empty()) return;
        for (const auto& detail : check.faults_of(*listed.level)) {
            shop_.report.finding("{}", listed.name);
            // An empty detail stands for a fault with nothing to add, so the name alone is
            // reported.
            if (!detail.empty()) shop_.report.finding("{}", detail);
        }
    };
    return {name, help, [=, this] { check_each(report_faults); }};
}

operation_list level_range::picture_shuffles() const {
    const auto shuffle = [this](level_& level) { shuffle_offered_pictures(level, shop_.random); };
    return {
        for_each("mix_levels_pics", "shuffles the offered pictures", shuffle),
        for_each("mix_levels_pics_selected", "the same for the selected levels", if_selected(shuffle)),
    };
}

operation_list level_range::text_shuffles() const {
    // The two operations differ in their test as well as in their scope: all levels use
    // `no_picture`, the selected ones `has_text`.
    const auto shuffle = [this](text_part_test test) {
        return [=, this](level_& level) { shuffle_offered_texts(level, test, shop_.random); };
    };
    return {
        for_each("mix_levels_word_parts", "shuffles the offered texts", shuffle(text_part_test::no_picture)),
        for_each("mix_levels_word_parts_selected", "the same for the selected levels",
                 if_selected(shuffle(text_part_test::has_text))),
    };
}

operation_list level_range::selected_be_false() const {
    return {for_each("selected_be_false", "clears the mark selected", [](level_& level) { level.selected = false; })};
}

operation_list level_range::numbering_and_return_marks() const {
    const auto number = [this] {
        for (const auto& listed : levels(if_missing::create)) {
            // Only the number 0 counts as unnumbered, so a second run changes nothing that already
            // has a number.
            if (listed.level->level_number == 0) listed.level->level_number = listed.number();
        }
    };
    const auto mark = [](bool marked) { return [marked](level_& level) { level.return_ = marked; }; };
    return {
        {"make_levels_number", "numbers the unnumbered levels by position, creating those that are new", number},
        for_each("make_levels_must_be_return", "sets the mark return_", mark(true)),
        for_each("make_levels_not_must_be_return", "clears the mark return_", mark(false)),
    };
}

operation level_range::returner(std::string name, level_action give_back) const {
    return for_each(name, "gives back what the levels marked return_ took from the library", [=](level_& level) {
        // The exchange clears the mark and tests its old value in one step, so a second run does
        // not give back again.
        if (std::exchange(level.return_, false)) give_back(level);
    });
}

}  // namespace we
