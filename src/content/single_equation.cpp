#include "content/single_equation.h"

#include <algorithm>
#include <map>
#include <utility>

#include "base/text.h"

namespace we {
namespace {

constexpr int most_grid_lines = 8;

using part_counts = std::map<std::pair<std::string, std::string>, int>;

/// How many of each part there are, their texts as they stand or upper-cased.
part_counts counted(const std::vector<level_part>& parts, bool upper_cased) {
    part_counts counts;
    for (const auto& part : parts) {
        ++counts[{part.image.name(), upper_cased ? to_upper(part.word_part) : part.word_part}];
    }
    return counts;
}

bool holds(const part_counts& offered, const part_counts& needed) {
    return std::ranges::all_of(needed, [&](const auto& part) {
        const auto found = offered.find(part.first);
        return found != offered.end() && found->second >= part.second;
    });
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
    // Texts count alike in either case, as play upper-cases them; parts alike as they stand are alike upper-cased, and
    // finding them so first spares a level's start most of the case mapping.
    const auto& offered = level.parts_for_word_equaition;
    if (holds(counted(offered, false), counted(solution, false))) return std::nullopt;
    if (holds(counted(offered, true), counted(solution, true))) return std::nullopt;
    return "it does not offer every part of its equation";
}

std::optional<std::string> fault_of_single_equation(const level_& level) {
    if (auto fault = fault_of_grid(level)) return fault;
    return fault_of_solution(level, level.correct_word_equation);
}

}  // namespace we
