#include "content/single_equation.h"

#include <algorithm>
#include <functional>

#include "base/text.h"

namespace we {
namespace {

constexpr int most_grid_lines = 8;

/// Whether `offered` holds every part of `solution` as often, comparing the parts with `alike`.
bool offers(const std::vector<level_part>& offered, const std::vector<level_part>& solution, auto alike) {
    return std::ranges::all_of(solution, [&](const level_part& part) {
        const auto like_it = [&](const level_part& each) { return alike(each, part); };
        return std::ranges::count_if(offered, like_it) >= std::ranges::count_if(solution, like_it);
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
    // Texts count alike in either case, as play upper-cases them. Parts alike as they stand are alike upper-cased, and
    // finding them so first spares the check of every level at the start nearly all of the case mapping.
    const auto& offered = level.parts_for_word_equaition;
    if (offers(offered, solution, std::equal_to<>())) return std::nullopt;
    if (offers(offered, solution, [](const level_part& one, const level_part& other) {
            return one.image == other.image && to_upper(one.word_part) == to_upper(other.word_part);
        })) {
        return std::nullopt;
    }
    return "it does not offer every part of its equation";
}

std::optional<std::string> fault_of_single_equation(const level_& level) {
    if (auto fault = fault_of_grid(level)) return fault;
    return fault_of_solution(level, level.correct_word_equation);
}

}  // namespace we
