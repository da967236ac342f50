/*
 * Decides whether a level can be played in a given form and turns its data into a board, signs and
 * display text. The form picks the source: one equation, or a list whose first entry serves as the
 * solution. reason_unplayable() has to find no fault before board_of() is called, because
 * solution_of() takes the first alternative without testing for an empty list.
 */
#include "games/single/equation_rules.h"

#include <algorithm>

#include "base/text.h"
#include "widgets/board_geometry.h"

namespace we {
namespace {

constexpr int largest_pyramid = 18;

const part_row& solution_of(const level_& level, equation_form form) {
    return form == equation_form::fixed ? level.correct_word_equation
                                        : level.correct_word_equations.front().correct_word_equation;
}

std::optional<std::string> fault_of_alternatives(const level_& level) {
    // This test comes first because solution_of() below calls front(), which is undefined on an
    // empty list.
    if (level.correct_word_equations.empty()) return "it has no equation";
    const auto slots = solution_of(level, equation_form::alternatives).size();
    for (const auto& alternative : level.correct_word_equations) {
        if (alternative.correct_word_equation.size() != slots) return "its alternatives differ in length";
    }
    // Signs stand between slots, so n slots need n - 1 of them: for 3 slots, 2 signs pass (2 + 1 =
    // 3) and 1 sign fails.
    if (level.pro_level_base_info_.signs.size() + 1 < slots) return "it has too few signs";
    if (std::ssize(level.parts_for_word_equaition) > largest_pyramid) {
        return fill_in("it offers more than {0} parts", {largest_pyramid});
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> reason_unplayable(const level_& level, equation_form form) {
    if (form == equation_form::fixed) return fault_of_single_equation(level);
    if (auto fault = fault_of_alternatives(level)) return fault;
    return fault_of_solution(level, solution_of(level, form));
}

part_board board_of(const level_& level, equation_form form) {
    const part_row& solution = solution_of(level, form);
    part_board board(level.parts_for_word_equaition, solution, {solution});
    if (form == equation_form::fixed) return board;
    for (const auto& alternative : level.correct_word_equations) board.accept_also(alternative.correct_word_equation);
    return board;
}

std::vector<std::string> signs_of(const level_& level, equation_form form) {
    return form == equation_form::fixed ? equation_signs(static_cast<int>(level.correct_word_equation.size()))
                                        : level.pro_level_base_info_.signs;
}

std::optional<int> matching_alternative(const level_& level, const part_row& row) {
    const auto& alternatives = level.correct_word_equations;
    // Parts are compared in order and the first match wins; a row that matches none gives nothing,
    // not an index past the end.
    const auto found = std::ranges::find(alternatives, row, &level_equation::correct_word_equation);
    return found == alternatives.end() ? std::nullopt : std::optional<int>{found - alternatives.begin()};
}

std::string get_equation_text_with_space_at_sign(std::string text) {
    for (const char* sign : {"=", "+", "-"}) text = replace_all(text, sign, fill_in(" {0} ", {sign}));
    return text;
}

bool is_picture_level(const level_& level) {
    // The empty test guards front(); a level without parts counts as a word level.
    return !level.parts_for_word_equaition.empty() && level.parts_for_word_equaition.front().image;
}

}  // namespace we
