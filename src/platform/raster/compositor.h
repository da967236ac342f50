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
    void draw_quad(const quad& placed, const pixel_rect& area);

    bitmap frame_;
    std::vector<quad> shown_;
    std::vector<pixel> row_;
};

}  // namespace we
