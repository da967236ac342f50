#pragma once

#include <vector>

#include "engine/node.h"

namespace we {

class game_language;

// Screens are laid out for reading left to right. These keep parts of them mirrored while the interface language reads
// right to left, now and after every change of language.

/// Their places mirrored about their parents' middles: what comes first in reading order stands on the right. A
/// turned one turns the other way.
void mirror_places(game_language& language, std::vector<node> placed);
/// Their layouts run from the right.
void lay_out_in_reading_order(game_language& language, std::vector<node> containers);
/// Turned round, for shapes that point the way of reading, such as the back arrow.
void turn_round(game_language& language, std::vector<node> shapes);

}  // namespace we
