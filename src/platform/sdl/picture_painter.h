#pragma once

#include "base/log.h"
#include "content/picture_table.h"
#include "platform/raster/sprite.h"
#include "platform/sdl/font_set.h"

namespace we {

/// What shows in place of a picture that cannot be painted: plainly not part of the game.
sprite paint_placeholder(ivec2 size, float density);

class picture_painter {
public:
    /// `reported` is shared by the painters of every thread, so that a bad picture is logged once in all.
    picture_painter(const picture_table& pictures, font_set& fonts, once_only& reported)
        : pictures_(pictures), fonts_(fonts), reported_(reported) {}

    /// Without its tint, for an object of `size` pixels. A picture that is unknown or unreadable is logged once and
    /// comes out as a placeholder.
    sprite paint(const image& shown, ivec2 size, float density);

private:
    bitmap load(const drawing& drawn, int longer_side);

    const picture_table& pictures_;
    font_set& fonts_;
    once_only& reported_;
};

}  // namespace we
