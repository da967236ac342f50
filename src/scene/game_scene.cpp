#include "scene/game_scene.h"

#include "scene/lists/level_lists.h"
#include "services/game_services.h"

namespace we {

void build_game_scene(game_services& services, scene_parts& parts) {
    // Adverts, shops and the other services.

    // Menus and popups.

    // Pack lists.

    // Level lists.
    build_level_lists(services, parts);

    // Screens with several equations.

    // Screens with one.
}

}  // namespace we
