#pragma once

#include "engine/node.h"
#include "scene/scene_parts.h"

namespace we {

struct game_services;

/// The five screens with one equation, and the picture-word game, which shares the first of them.
void build_single_games(game_services& services, scene_parts& parts);

/// On its own part of a screen.
void build_picture_word_game(game_services& services, scene_parts& parts, node game);

}  // namespace we
