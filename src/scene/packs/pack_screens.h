#pragma once

namespace we {

struct game_services;
class scene_parts;

/// The topic, tile and mixed pack lists.
void build_pack_lists(game_services& services, scene_parts& parts);
void build_series(game_services& services, scene_parts& parts);

}  // namespace we
