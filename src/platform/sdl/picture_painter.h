#pragma once

#include <set>

#include "content/picture_table.h"
#include "platform/raster/sprite.h"
#include "platform/sdl/font_set.h"

namespace we {

class picture_painter {
public:
    picture_painter(const picture_table& pictures, font_set& fonts) : pictures_(pictures), fonts_(fonts) {}

    /// Without its tint, for an object of `size` pixels. A picture that is unknown or unreadable is logged once and
    /// comes out as a placeholder.
    sprite paint(const image& shown, ivec2 size, float density);

private:
    bitmap load(const drawing& drawn, int longer_side);

    const picture_table& pictures_;
    font_set& fonts_;
    std::set<picture> reported_;
};

}  // namespace we
