#pragma once

namespace we {

struct game_services;
class scene_parts;

/// The level lists of the three pack catalogues and of the mode menus.
void build_level_lists(game_services& services, scene_parts& parts);

}  // namespace we
