/*
 * Makes the panel controller before anything else, because the kit refers to it and every builder
 * called here gets that kit to bind its buttons.
 */
#include "scene/menus/navigation_scene.h"

#include "scene/menus/menu_kit.h"
#include "scene/scene_parts.h"

namespace we {

void build_navigation(game_services& services, scene_parts& parts) {
    const menu_kit kit{services, services.context.screens, parts.make<panel_controller>(services)};
    build_top_bar(kit, parts);
    build_splash_and_main_menu(kit);
    build_mode_choices(kit);
    build_offer_popups(kit);
    build_notice_popups(kit);
    build_reward_popups(kit);
}

}  // namespace we
