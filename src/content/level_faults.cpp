/*
 * Looks for a reason why a level can't be played and returns the first one found, or nothing.
 * Pictures that only the tools use count as well, since named_pictures lists them.
 */
#include "content/level_faults.h"

#include <fmt/core.h>

#include "content/single_equation.h"

namespace we {

std::optional<std::string> fault_of_level(const level_& level, const picture_table& pictures) {
    for (const auto& image : named_pictures(level)) {
        if (!pictures.find(image)) {
            return fmt::format("it shows the picture \"{}\", which no picture table names", image.name());
        }
    }
    // Empty means that the level has no single equation, which is no fault.
    if (!level.correct_word_equation.empty()) {
        if (auto fault = fault_of_solution(level, level.correct_word_equation)) return fault;
    }
    for (const auto& equation : level.correct_word_equations) {
        if (auto fault = fault_of_solution(level, equation.correct_word_equation)) {
            return fmt::format("its equation of \"{}\": {}", equation.word, *fault);
        }
    }
    return std::nullopt;
}

}  // namespace we
