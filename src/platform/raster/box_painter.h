#pragma once

#include "platform/raster/sprite.h"

namespace we {

/// `size` is in pixels, and `density` is pixels to a unit of the box's own measures.
sprite paint_box(const box& shape, ivec2 size, float density);

/// Cuts away what lies outside a rounded rectangle of `size` with the same centre as the bitmap.
void round_corners(bitmap& image, ivec2 size, float radius);

}  // namespace we
