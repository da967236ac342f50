#pragma once

#include <vector>

#include "playtest/tour_steps.h"

namespace we {

/// Something worth a look, and the way there from the scene before it.
struct tour_scene {
    const char* name;
    std::vector<tour_step> steps;
};

/// Each leg starts the game afresh.
struct tour_leg {
    std::vector<tour_scene> scenes;
    bool from_a_damaged_store = false;
};

std::vector<tour_leg> tour_route();

}  // namespace we
