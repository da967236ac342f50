#pragma once

#include <memory>

#include "platform/raster/bitmap.h"

namespace we {

/// A box, picture or label in pixels. Its middle column and row may repeat, so a large box stores only its corners.
struct sprite {
    bitmap image;
    ivec2 stretch{0};  ///< how many more times they appear
    vec2 corner{0};    ///< the top left, from the centre of the object

    ivec2 size() const { return image.size + stretch; }
    ivec2 middle() const { return image.size / 2; }
};

/// A sprite placed in the frame.
struct quad {
    std::shared_ptr<const sprite> source;
    transform to_frame;  ///< from the sprite's pixels
    pixel tint = unchanged_tint;
    pixel_rect bounds;  ///< nothing is drawn outside

    bool operator==(const quad&) const = default;
};

}  // namespace we
