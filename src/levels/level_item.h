#pragma once

#include "engine/node.h"

namespace we {

class game_language;
class listed_levels;

/// The groups "1 icons" to "5 icons" of an item.
constexpr int most_item_icons = 5;

/// Shows, on a fresh copy of the item template, whichever of its hidden children tell the state of that level.
void fill_level_item(node item, const listed_levels& levels, int number, const game_language& language);

}  // namespace we
