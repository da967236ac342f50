#pragma once

#include "app/running_game.h"
#include "platform/desktop_device.h"
#include "platform/window.h"
#include "platform/window_summons.h"

namespace we {

/// The game's frames in its window, asleep whenever nothing is due, until the player or the system ends it.
void run_frames(running_game& game, window& screen, const desktop_device& machine, summons_listener& summons);

}  // namespace we
