#pragma once

#include "scene/scene_parts.h"

namespace we {

struct game_services;

/// The screens on which a level has several equations, words or jigsaws.
void build_multiple_games(game_services& services, scene_parts& parts);

}  // namespace we
