#pragma once

#include "app/running_game.h"
#include "platform/desktop_device.h"
#include "platform/window.h"
#include "platform/window_summons.h"

namespace we {

/// The game draws at most this many frames a second, and its test driver moves time by them.
inline constexpr int frames_per_second = 60;
inline constexpr seconds frame_time{1.f / frames_per_second};

/// The game's frames in its window, asleep whenever nothing is due, until the player or the system ends it.
void run_frames(running_game& game, window& screen, const desktop_device& machine, summons_listener& summons);

}  // namespace we
