#pragma once

#include "platform/raster/sprite.h"

namespace we {

/// Blends the part of the quad that lies in `area`, which must be inside both its bounds and the frame.
void draw_quad(const pixel_view& frame, const quad& placed, const pixel_rect& area);

}  // namespace we
