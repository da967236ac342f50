/*
 * Lends the library's equation entries to levels and takes them back, and checks the entries
 * themselves. An entry is booked under a level's number and copied into the level; returning
 * undoes both. When the book is in doubt, rebook recovers it by comparing main picture names,
 * which is also how repeated entries are found, so changing those names changes both results.
 */
#include "tools/makers/pro_library.h"

#include <algorithm>

#include "base/text.h"
#include "tools/pairs.h"

namespace we {
namespace {

constexpr int draws_per_entry = 10;
constexpr int bonus_text_parts = 6;

std::vector<std::string> main_picture_names(const pro_level_base_info& info) {
    std::vector<std::string> names;
    // Upper case on both sides makes the comparison ignore case.
    for (const auto& equation : info.pro_Level_equations_) names.push_back(to_upper(equation.main_image_name));
    return names;
}

/// In either order. Only records of one or two equations are ever matched.
bool same_main_pictures(const pro_level_base_info& one, const pro_level_base_info& other) {
    const auto names = main_picture_names(one);
    return (names.size() == 1 || names.size() == 2) && std::ranges::is_permutation(names, main_picture_names(other));
}

const char* report_opening(base_info_flaw flaw) {
    if (flaw == base_info_flaw::sign_count) return "";
    return flaw == base_info_flaw::sign ? "wrong signs " : "wrong equation ";
}

}  // namespace

bool has_pro_equations(const level_& level) {
    return !level.pro_level_base_info_.pro_Level_equations_.empty();
}

void clear_pro_base_info(level_& level) {
    auto& info = level.pro_level_base_info_;
    // The right side is complete before it replaces info, so the two numbers survive while signs
    // and equations go back to their defaults.
    info = {.images_amount = info.images_amount, .word_parts_amount = info.word_parts_amount};
}

void pro_library::give_entry(level_& level, pro_form form, random_source& random) {
    // Leaves before the draw, so that a level with equations does not take up a second entry.
    if (has_pro_equations(level)) return;
    const auto* taken = take_entry(entries(), level.level_number, draws_per_entry, random, [&](const pro_entry& entry) {
        const auto& info = entry.info;
        // A mark filter that is off accepts marked and unmarked entries alike. The hardness limit
        // is inclusive.
        return !info.pro_Level_equations_.empty() && info.hardness <= hardness_maximum &&
               (!less_than_4_letters || info.less_than_4_letters) && (!correct_with_voice || info.correct_with_voice);
    });
    if (!taken) return;

    auto info = taken->info;
    if (form == pro_form::bonus) {
        info.word_parts_amount = bonus_text_parts;
        info.signs = level.pro_level_base_info_.signs;
        // The filter has refused entries without equations, so front() exists. A first equation of
        // three parts adds two signs; starting at 1 means that one part or none adds nothing.
        const auto items = info.pro_Level_equations_.front().correct_word_equation.size();
        for (std::size_t item = 1; item < items; ++item) info.signs.emplace_back("+");
    }
    level.pro_level_base_info_ = info;
}

void pro_library::take_entry_back(level_& level) {
    free_entries_of(entries(), level.level_number);
    clear_pro_base_info(level);
}

void pro_library::rebook(const std::vector<listed_level>& levels) {
    rebook_entries(entries(), levels, [](const level_& level, const pro_entry& entry) {
        return same_main_pictures(level.pro_level_base_info_, entry.info);
    });
}

void pro_library::check_entries(const pro_check_switches& switches, tool_report& report) {
    for (const auto& place : entries()) {
        for (const auto& [flaw, detail] : check_pro_base_info(place.entry.info, switches)) {
            if (!detail.empty()) report.finding("{}", detail);
            report.finding("{}from index: {}with name: {} from index: {} is wrong", report_opening(flaw),
                           place.group_index, place.group_name, place.index);
        }
    }
}

void pro_library::keep_back_repeats(tool_report& report) {
    for_each_pair(entries(), [&](const auto& one, const auto& other) {
        if (other.entry.level_number != free_entry || !same_main_pictures(one.entry.info, other.entry.info)) return;
        // Written during the walk, so pairs visited later see this entry as no longer free.
        other.entry.level_number = kept_back;
        report_same_image(report, one, other);
        for (const auto& name : main_picture_names(one.entry.info)) report.finding("{}", name);
    });
}

}  // namespace we
