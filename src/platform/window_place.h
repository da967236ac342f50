#pragma once

#include "platform/raster/bitmap.h"

namespace we {

/// The window's smallest height in pixels. The game opens larger wherever the desktop has room, so a player who
/// makes it smaller has chosen a smaller game.
inline constexpr int smallest_window_height = 560;

/// How far the frame that the desktop draws around a window (its title bar and edges) reaches beyond it, in pixels.
struct window_border {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool operator==(const window_border&) const = default;
};

/// What a title bar and edges usually take, to place the window before the desktop has said what its own take.
inline constexpr window_border usual_border{.top = 32, .left = 2, .bottom = 2, .right = 2};

/// The usable area of a usual laptop's desktop, a 1366×768 screen less a 40 px panel, for when the desktop
/// cannot say what its own is.
inline constexpr pixel_rect usual_desktop{{0, 0}, {1366, 728}};

/// Where the window's own pixels open on a desktop whose usable area (its panels left out) is `usable`: in the
/// canvas's shape, as large as fits with its border and a small margin, and centred. Never under the smallest size,
/// which not every desktop has room for.
pixel_rect opening_place(pixel_rect usable, window_border border);

/// The smallest size the player can make the window.
ivec2 smallest_window_size();

/// The size in pixels of the whole canvas at that height.
ivec2 frame_size_for(int height);

/// The largest frame of the canvas's shape that fits in `room`.
ivec2 frame_inside(ivec2 room);
/// Where that frame stands in a window's pixels of that size: centred, with bars beside it.
pixel_rect frame_place(ivec2 room);

}  // namespace we
