#pragma once

#include <cstdint>
#include <memory>

#include "platform/raster/bitmap.h"

namespace we {

/// What the game's window shows, read back from the display once, at whatever depth the display has.
class window_pixels {
public:
    /// Throws std::runtime_error when there is no game window to read.
    window_pixels();
    ~window_pixels();
    /// What the same window shows now.
    void read_again();

    ivec2 size() const;
    /// As 0xRRGGBB, each channel widened to eight bits.
    std::uint32_t at(ivec2 place) const;
    /// The most by which a channel may differ from the colour that was drawn, as the display keeps fewer bits.
    int precision() const;
    /// Part of it, with pixels as a frame's.
    bitmap part(const pixel_rect& area) const;

private:
    struct image;
    std::unique_ptr<image> image_;
};

}  // namespace we
