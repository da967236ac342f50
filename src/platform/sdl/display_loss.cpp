#include "platform/sdl/display_loss.h"

#include <SDL_syswm.h>

#include "base/log.h"
#include "platform/end_signals.h"

namespace we {
namespace {

/// Xlib calls both on the thread that found the display gone, which is the one that reads the events, and may be
/// waiting for them inside SDL. Neither may ask anything of SDL, which would ask the display again: the end is asked
/// for as a signal asks it, and another thread wakes the game.
extern "C" int tell_of_loss(Display*) {
    log_warning("the display has gone away, and the game ends");
    ask_for_end();
    return 0;
}

/// Returning, rather than ending the program, leaves the display marked broken: what is asked of it then fails.
extern "C" void go_on(Display*, void* lost) {
    *static_cast<bool*>(lost) = true;
}

}  // namespace

void tell_of_display_loss(SDL_Window* shown, bool& lost) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(shown, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) return;
    XSetIOErrorHandler(tell_of_loss);
    XSetIOErrorExitHandler(system.info.x11.display, go_on, &lost);
}

}  // namespace we
