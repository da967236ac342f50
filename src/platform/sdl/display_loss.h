#pragma once

#include <SDL.h>

namespace we {

/// Where the window is on an X display, the display going away (the session ending, its server stopping) would end
/// the program at once. From now on it sets `lost` instead and asks for the end as SIGTERM does (see end_signals), so
/// that the game can end its own way and save.
void tell_of_display_loss(SDL_Window* shown, bool& lost);

}  // namespace we
