#pragma once

#include <glm/vec2.hpp>
#include <optional>

namespace we {

using vec2 = glm::vec2;

/// The world: y up, with the origin at the centre of the canvas.
inline const vec2 canvas_size{1125, 2436};

struct rect {
    vec2 min{0};
    vec2 max{0};

    vec2 size() const { return max - min; }
    vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const rect&) const = default;
};

rect intersection(const rect& first, const rect& second);
rect canvas_rect();

/// Where the unit axes and the origin of one space lie in another.
struct transform {
    vec2 x_axis{1, 0};
    vec2 y_axis{0, 1};
    vec2 origin{0};

    /// Scales, then turns anticlockwise, then moves.
    static transform of(vec2 position, float degrees, vec2 scale);

    vec2 operator()(vec2 point) const { return origin + x_axis * point.x + y_axis * point.y; }
    /// The smallest upright rectangle around the transformed one.
    rect operator()(const rect& area) const;
    /// First `inner`, then this.
    transform operator*(const transform& inner) const;
    /// Nothing when a zero scale has collapsed the space.
    std::optional<transform> inverse() const;
    bool operator==(const transform&) const = default;
};

}  // namespace we
