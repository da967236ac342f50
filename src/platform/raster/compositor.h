#pragma once

#include <vector>

#include "platform/raster/sprite.h"

namespace we {

/// Draws frames in software, on black. It redraws only the region in which a frame differs from the one before.
class compositor {
public:
    explicit compositor(ivec2 size);

    /// Returns the region that was redrawn.
    pixel_rect draw(std::vector<quad> quads);
    const bitmap& frame() const { return frame_; }

private:
    bitmap frame_;
    std::vector<quad> shown_;
};

}  // namespace we
