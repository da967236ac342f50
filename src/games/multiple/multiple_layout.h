#pragma once

#include "games/common/board_view.h"
#include "games/multiple/multiple_profile.h"

namespace we {

/// Lays out the boards of one level.
struct multiple_layout {
    board_style style;
    const level_& level;
    float available_width;
    part_lettering lettering;
    tile_colours colours;

    /// Whether the screen has room for the level's equations and parts.
    bool level_fits() const;
    board_layout for_equation(int equation) const;

private:
    grid_geometry grid() const;
};

}  // namespace we
