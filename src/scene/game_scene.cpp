#include "scene/game_scene.h"

#include "services/game_services.h"

namespace we {

void build_game_scene([[maybe_unused]] game_services& services, [[maybe_unused]] scene_parts& parts) {
    // Adverts, shops and the other services.

    // Menus and popups.

    // Pack lists.

    // Level lists.

    // Screens with several equations.

    // Screens with one.
}

}  // namespace we
