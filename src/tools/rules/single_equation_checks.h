#pragma once

#include "content/level.h"
#include "tools/report.h"

// The checks of levels that hide one equation in a grid of pictures and texts.
namespace we {

/// The equation and the offered parts are well formed, the grid has a size, and the equation can be built.
bool single_equation_is_solvable(const level_& level);
/// Also: the parts differ, fill the grid, and are five pictures and then texts; the answer is a picture.
bool has_pack_level_layout(const level_& level);
/// Texts lead up to the answer, and spell the word of its picture.
bool texts_spell_the_answer(const level_& level);
/// Solvable and spelt right, among ten pictures and ten texts.
bool has_daily_shape(const level_& level);

/// Reports each way in which the offered texts spell another of the five offered pictures. True if there is none.
bool there_is_not_another_answer(const level_& level, const std::string& level_name, tool_report& report);

}  // namespace we
