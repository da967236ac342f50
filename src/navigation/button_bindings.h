#pragma once

#include "navigation/navigator.h"

namespace we {

/// Gives the button the listener that goes with its name. Throws std::logic_error for a name without one.
void bind_button(navigator& nav, node button);

/// Shows the button's child "on" or "off", as the stored switch stands.
void show_sound_switch(const navigator& nav, node button);

}  // namespace we
