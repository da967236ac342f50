#pragma once

#include <string>

#include "scene/builders.h"
#include "scene/scene_parts.h"

// The popups and backgrounds of the services.
namespace we {

struct game_services;
class pointer;

void build_themes(game_services& services);
void build_shops(game_services& services, scene_parts& parts);
void build_rating(game_services& services);
void build_language_picker(game_services& services, scene_parts& parts);
void build_fly_ins(game_services& services);

/// All of the above.
void build_service_scenes(game_services& services, scene_parts& parts);
/// A strip of labels for developers, over everything.
void build_diagnostics(game_services& services, scene_parts& parts, pointer& input);

/// A popup's panel with that English title and a corner button that does what the back key does.
node add_closable_panel(game_services& services, node popup, vec2 size, std::string title);
/// A button with that English caption.
node add_captioned_button(game_services& services, node parent, std::string_view name, frame where, color fill,
                          std::string caption);

}  // namespace we
