#include "content/single_equation.h"

#include <algorithm>

#include "base/text.h"

namespace we {
namespace {

constexpr int most_grid_lines = 8;

bool same_part(const level_part& one, const level_part& other) {
    return one.image == other.image && to_upper(one.word_part) == to_upper(other.word_part);
}

}  // namespace

std::optional<std::string> fault_of_grid(const level_& level) {
    const auto [columns, rows] = level.dimension_of_grid_for_word_equation;
    if (std::min(columns, rows) < 1 || std::max(columns, rows) > most_grid_lines) {
        return fill_in("its grid needs 1 to {0} columns and rows", {most_grid_lines});
    }
    if (std::ssize(level.parts_for_word_equaition) > columns * rows) return "its grid is too small for its parts";
    return std::nullopt;
}

std::optional<std::string> fault_of_solution(const level_& level, const std::vector<level_part>& solution) {
    if (solution.empty()) return "it has no equation";
    for (const auto& part : solution) {
        const auto alike = [&](const level_part& each) { return same_part(each, part); };
        if (std::ranges::count_if(level.parts_for_word_equaition, alike) < std::ranges::count_if(solution, alike)) {
            return "it does not offer every part of its equation";
        }
    }
    return std::nullopt;
}

std::optional<std::string> fault_of_single_equation(const level_& level) {
    if (auto fault = fault_of_grid(level)) return fault;
    return fault_of_solution(level, level.correct_word_equation);
}

}  // namespace we
