#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/picture_table.h"
#include "platform/raster/compositor.h"
#include "platform/sdl/rasteriser.h"

namespace we::test {

/// Finds where a frame, as it was shown, differs from the same frame drawn whole, with every sprite painted for it
/// before it shows: a blank, another text or picture, a sprite left out or moved. Each pixel must be the same, within
/// the display's precision, but where the frame showed a sprite stretched or as a draft: there the mean colour of cells
/// a few pixels wide is compared, which such a sprite moves little.
class whole_frame_judge {
public:
    /// A pixel that differs, as 0xRRGGBB.
    struct difference {
        vec2 place;  ///< its centre, in the frame's pixels
        std::uint32_t wanted = 0;
        std::uint32_t shown = 0;
    };

    /// The table must outlive it. Like any painter, it opens its fonts here, so it is made before a paint worker runs.
    explicit whole_frame_judge(const picture_table& pictures);

    /// `shown` is the frame as it was shown, at any size; its alpha is passed over. `blurred` is where it showed a
    /// sprite stretched or as a draft, and `precision` the most by which a channel may differ elsewhere. Returns a
    /// pixel of each cell that differs; under a blurred sprite, the cell's centre with its mean colours.
    std::vector<difference> differences(const draw_list& items, const bitmap& shown,
                                        const std::vector<pixel_rect>& blurred, int precision = 0);

    /// The item of the last frame judged that a difference shows wrong, named by its text or picture: the topmost
    /// text or picture with ink there, or opaque box, unless the pixel shows as if one over it were left out. So a
    /// dim over a wrong picture names the picture, and a dim left out the dim.
    std::string item_at(const draw_list& items, const difference& found) const;

private:
    rasteriser whole_;
    std::optional<compositor> drawn_;
    std::vector<quad> quads_;
};

/// The box that dims what lies under a popup.
bool is_dim(const draw_item& item);
}  // namespace we::test
