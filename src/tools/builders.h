#pragma once

#include "content/level.h"

// Each of these makes a level's equations and offered parts anew from its base entries, unshuffled.
namespace we {

/// Fragments that spell a word, then its picture. The pictures are offered first.
void build_multi_equation_level(level_& level);
/// Words made of fragments.
void build_one_clue_level(level_& level);
/// Pictures made of their pieces.
void build_tile_level(level_& level);

}  // namespace we
