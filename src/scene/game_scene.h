#pragma once

#include "scene/scene_parts.h"

namespace we {

struct game_services;
class stage;

/// Fills every screen and popup, makes their components and binds the back key.
void build_game_scene(stage& scene, game_services& services, scene_parts& parts);

}  // namespace we
