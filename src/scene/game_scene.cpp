#include "scene/game_scene.h"

#include "engine/stage.h"
#include "scene/lists/level_lists.h"
#include "scene/menus/navigation_scene.h"
#include "scene/multiple_games.h"
#include "scene/packs/pack_screens.h"
#include "scene/services/service_scenes.h"
#include "scene/services/stand_in_overlays.h"
#include "scene/single/single_games.h"
#include "services/game_services.h"

namespace we {

void build_game_scene(stage& scene, game_services& services, scene_parts& parts) {
    // Adverts, shops and the other services.
    build_service_scenes(services, parts);
    build_diagnostics(services, parts, scene.input());
    auto& overlays = parts.make<stand_in_overlays>(services);
    scene.on_back_key([&overlays, &context = services.context] {
        if (!overlays.go_back()) context.navigation->do_back();
    });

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
    build_single_games(services, parts);
}

}  // namespace we
