#include "scene/game_scene.h"

#include "scene/lists/level_lists.h"
#include "scene/menus/navigation_scene.h"
#include "scene/multiple_games.h"
#include "scene/packs/pack_screens.h"
#include "services/game_services.h"

namespace we {

void build_game_scene(game_services& services, scene_parts& parts) {
    // Adverts, shops and the other services.

    // Menus and popups.
    build_navigation(services, parts);

    // Pack lists.
    build_pack_lists(services, parts);
    build_series(services, parts);

    // Level lists.
    build_level_lists(services, parts);

    // Screens with several equations.
    build_multiple_games(services, parts);

    // Screens with one.
}

}  // namespace we
