#pragma once

#include "scene/scene_parts.h"

namespace we {

struct game_services;

/// Fills every screen and popup and makes their components.
void build_game_scene(game_services& services, scene_parts& parts);

}  // namespace we
