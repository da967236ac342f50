#pragma once

namespace we {

struct game_services;
class scene_parts;

/// The navigation controller with the splash, the menus, the top bar and its popups.
void build_navigation(game_services& services, scene_parts& parts);

}  // namespace we
