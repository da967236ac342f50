#pragma once

#include "tools/rules/rule.h"
#include "tools/shuffles.h"
#include "tools/tool.h"
#include "tools/workshop.h"

namespace we {

/// How a tool names and counts the two ends of its range.
struct range_convention {
    const char* first_name;
    const char* last_name;
    const char* first_help;
    const char* last_help;
    index_range (*to_range)(int first, int last);
};

inline constexpr range_convention indices_end_excluded{"start_index", "end_index", "first position in levels, from 0",
                                                       "the position after the last one", index_range::end_excluded};
inline constexpr range_convention indices_end_included{"start_index", "end_index", "first position in levels, from 0",
                                                       "last position, included", index_range::end_included};

constexpr range_convention positions_from_one(const char* first_name, const char* last_name) {
    return {first_name, last_name, "first position in levels, from 1", "last position, included",
            index_range::counted_from_one};
}

/// Which levels of the range a builder takes.
enum class build_scope { all, selected, selected_clearing_mark };

/// A tool's list of levels with its working range, and the operations on them that several tools have.
class level_range {
public:
    using level_action = std::function<void(level_&)>;

    level_range(workshop& shop, const range_convention& convention) : shop_(shop), convention_(convention) {}

    setting_list settings();
    /// `empty_image`, which settings files of the tools that shuffle may carry.
    setting_list marker_setting();

    /// Leaves out the positions that the list does not have.
    std::vector<listed_level> levels(if_missing missing = if_missing::refuse) const;
    /// Refuses a range that reaches outside the list. A level that is missing is reported, and not passed to `check`.
    void check_each(const std::function<void(const listed_level&)>& check) const;

    operation for_each(std::string name, std::string help, level_action action,
                       if_missing missing = if_missing::refuse) const;
    /// Builds the levels that `has_material`; by default, those with base entries.
    operation builder(std::string name, std::string help, build_scope scope, level_action build,
                      bool (*has_material)(const level_&) = has_base_entries) const;
    /// Names a level once for each of its faults. Levels without equations, not built yet, are passed over.
    operation checker(std::string name, std::string help, rule check) const;

    operation_list picture_shuffles() const;
    operation_list text_shuffles() const;
    operation_list selected_be_false() const;
    /// Numbering, and setting and clearing `return_`.
    operation_list numbering_and_return_marks() const;
    /// Clears the mark of each level that has `return_` set, and has `give_back` empty it.
    operation returner(std::string name, level_action give_back) const;

    static bool has_base_entries(const level_& level) { return !level.correct_word_equations_base.empty(); }

private:
    index_range range() const { return convention_.to_range(first_, last_); }

    workshop& shop_;
    range_convention convention_;
    std::vector<std::string> names_;
    int first_ = 0;
    int last_ = 0;
    picture empty_image_;
};

}  // namespace we
