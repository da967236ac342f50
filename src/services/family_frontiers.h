#pragma once

namespace we {

struct game_services;

/// A pack that several menu families of the mixed catalogue list is finished in all of them at once, since its
/// reward goes by its code. This moves the pack frontier of each family of the language past every pack whose reward
/// is given, so that no family waits for a pack that is already done. It writes only the frontiers that move.
void move_family_frontiers_past_finished_packs(const game_services& services);

}  // namespace we
