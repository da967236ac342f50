#pragma once

#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "engine/paint.h"

namespace we {

class node;

/// One thing to draw: a rectangle of `size` centred on the origin of `to_world`.
struct draw_item {
    std::variant<box, image, label> paint;
    vec2 size{0};
    transform to_world;  ///< may mirror and turn; never collapsed
    float opacity = 1;
    rect clip;  ///< in the world, inside the canvas

    /// In the world, before its clip.
    rect covered() const { return to_world(rect{-size / 2.0f, size / 2.0f}); }

    bool operator==(const draw_item&) const = default;
};

/// A picture that covers the canvas, within a unit for rounding errors: a theme's background.
bool is_background(const draw_item& item);

/// Back to front, without what cannot be seen.
using draw_list = std::vector<draw_item>;

/// The box of the `pressed` object is drawn a shade darker.
draw_list make_draw_list(const node& root, const node& pressed);

}  // namespace we
