#pragma once

#include <vector>

#include "platform/raster/sprite.h"

namespace we {

/// Draws frames in software, on black. It redraws only the region in which a frame differs from the one before, in
/// pixels that still hold the frame before.
class compositor {
public:
    /// Draws only in the pixels it is given.
    compositor() = default;
    /// Draws in a frame of its own, of that size, by default.
    explicit compositor(ivec2 size);

    /// Returns the region that was redrawn.
    pixel_rect draw(std::vector<quad> quads) { return draw(std::move(quads), frame_.view()); }
    /// `target` holds the frame drawn last, unless `forget` was called since.
    pixel_rect draw(std::vector<quad> quads, const pixel_view& target);
    /// The pixels have lost what was drawn in them: the next frame is drawn whole.
    void forget() { whole_ = true; }
    const bitmap& frame() const { return frame_; }

private:
    bitmap frame_;
    std::vector<quad> shown_;
    bool whole_ = true;
};

}  // namespace we
