/*
 * Supplies a profile's default steps, which read the level's name and number from the shared
 * navigation context and return control to the level list.
 */
#include "games/single/equation_profile.h"

#include "services/game_services.h"

namespace we {

int level_in_play::level_number() const {
    return services.context.level.level_number;
}

std::string equation_profile::level_from_list(const level_in_play& game) {
    return game.services.context.level.asset_name;
}

void equation_profile::return_to_list(const level_in_play& game) {
    game.objects.screen.hide();
    game.services.context.level.list_screen().show();
}

}  // namespace we
