#pragma once

#include "navigation/navigator.h"

namespace we {

/// Exactly one step back: closes the topmost popup, leaves a level for its list or a list for the menu, or offers to
/// quit. It does nothing while `cover` is up or coins are flying in.
void step_back(navigator& nav);

}  // namespace we
