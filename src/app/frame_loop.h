#pragma once

#include <functional>

#include "app/running_game.h"
#include "platform/desktop_device.h"
#include "platform/window.h"
#include "platform/window_summons.h"

namespace we {

/// The game draws at most this many frames a second, and its test driver moves time by them.
inline constexpr int frames_per_second = 60;
inline constexpr seconds frame_time{1.f / frames_per_second};

/// The frames of a game that `input` wakes after a rest of `rested`, in which nothing moved. The clock catches up
/// but for the last frame, the input acts, and that frame then moves what it began, as in a game that is running:
/// so the frame drawn next shows the first step of its answer, such as a tile that starts to shake. Returns what
/// `input` returns: false when the player ends the game.
bool answer_input(running_game& game, seconds rested, const std::function<bool()>& input);

/// The game's frames in its window, asleep whenever nothing is due, until the player or the system ends it.
void run_frames(running_game& game, window& screen, const desktop_device& machine, summons_listener& summons);

}  // namespace we
