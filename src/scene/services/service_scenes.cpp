/*
 * Builds the services' popups one after another and supplies the two helpers they share. The
 * helpers bind texts to the language service, so that captions need no further care from the
 * caller.
 */
#include "scene/services/service_scenes.h"

#include "scene/reading_direction.h"
#include "services/game_services.h"

namespace we {

void build_service_scenes(game_services& services, scene_parts& parts) {
    build_themes(services);
    build_shops(services, parts);
    build_rating(services);
    build_language_picker(services, parts);
    build_fly_ins(services);
}

node add_closable_panel(game_services& services, node popup, vec2 size, std::string title) {
    const node panel = add_popup_panel(popup, size);
    services.language.bind(panel.child("title"), std::move(title));
    const node close = add_close_button(panel);
    // The context is held by reference and its navigation is looked up at the tap, not while the
    // panel is built.
    close.on_tap([&context = services.context] { context.navigation->do_back(); });
    // The close button moves to the opposite corner in right-to-left languages.
    mirror_places(services.language, {close});
    return panel;
}

node add_captioned_button(game_services& services, node parent, std::string_view name, frame where, color fill,
                          std::string caption) {
    const node button = add_button(parent, name, where, fill);
    services.language.bind(button.child("Text"), std::move(caption));
    return button;
}

}  // namespace we
