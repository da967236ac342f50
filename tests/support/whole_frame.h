#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "content/picture_table.h"
#include "platform/raster/compositor.h"
#include "platform/sdl/rasteriser.h"

namespace we::test {

/// Finds where a frame, as it was shown, differs from the same frame drawn whole, with every sprite painted for it
/// before it shows: a blank, another text or picture, or a sprite left out. It compares the mean colour of cells a
/// few pixels wide, which a sprite shown stretched or at a lower density for a frame or two moves little.
class whole_frame_judge {
public:
    /// The table must outlive it. Like any painter, it opens its fonts here, so it is made before a paint worker runs.
    explicit whole_frame_judge(const picture_table& pictures);

    /// `shown` is the frame as it was shown, at any size; its alpha is passed over. Returns the centre in the world
    /// of each cell that differs.
    std::vector<vec2> differing_cells(const draw_list& items, const bitmap& shown);

private:
    rasteriser whole_;
    std::optional<compositor> drawn_;
};

}  // namespace we::test
