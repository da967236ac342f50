#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/level.h"

// What a level of one equation over its own grid must hold to be played, as the single-equation, master and daily
// screens play it. The daily picker asks the same before it gives a level out.
namespace we {

/// Why the level's own grid cannot hold its parts; nothing if it can.
std::optional<std::string> fault_of_grid(const level_& level);
/// Why that solution cannot be built from the level's offered parts; nothing if it can. Texts count alike in either
/// case, as play upper-cases them.
std::optional<std::string> fault_of_solution(const level_& level, const std::vector<level_part>& solution);
/// Why the level cannot be played as its `correct_word_equation` over its own grid; nothing if it can.
std::optional<std::string> fault_of_single_equation(const level_& level);

}  // namespace we
