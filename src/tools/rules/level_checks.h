#pragma once

#include "tools/rules/rule.h"

// The checks of levels that have a list of equations. A level without any is at fault.
namespace we {

faults check_multi_equation_level(const level_& level, bool check_word_name);
faults check_one_clue_level(const level_& level);
faults check_tile_level(const level_& level);
bool needed_tiles_are_offered(const level_& level);
/// The base entries that a tile level is built from.
faults check_tile_base_entries(const level_& level);

/// A picture is cut into this many tiles.
constexpr std::size_t tiles_per_picture = 4;

}  // namespace we
