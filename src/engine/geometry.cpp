/*
 * Does the arithmetic for upright rectangles and for transforms, which are kept as the images of
 * the two unit axes and the origin. Composing therefore means carrying the inner axes and origin
 * through the outer transform.
 */
#include "engine/geometry.h"

#include <cmath>
#include <glm/common.hpp>
#include <numbers>

namespace we {

// Rectangles that do not meet give a maximum below the minimum, such as 2 to 1 from 0 to 1 and 2
// to 3, which `empty()` reports.
rect intersection(const rect& first, const rect& second) {
    return {glm::max(first.min, second.min), glm::min(first.max, second.max)};
}

rect canvas_rect() {
    return {canvas_size * -0.5f, canvas_size * 0.5f};
}

transform transform::of(vec2 position, float degrees, vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {vec2{cosine, sine} * scale.x, vec2{-sine, cosine} * scale.y, position};
}

rect transform::operator()(const rect& area) const {
    const vec2 center = (*this)(area.center());
    // Absolute values keep mirrored axes from shrinking the result. A 10 by 2 area turned by 90
    // degrees gets half extents of 1 and 5.
    const vec2 half = (glm::abs(x_axis) * area.size().x + glm::abs(y_axis) * area.size().y) * 0.5f;
    return {center - half, center + half};
}

transform transform::operator*(const transform& inner) const {
    const auto turned = [this](vec2 axis) { return x_axis * axis.x + y_axis * axis.y; };
    return {turned(inner.x_axis), turned(inner.y_axis), (*this)(inner.origin)};
}

std::optional<transform> transform::inverse() const {
    const float determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
    // Written as a negated comparison so that NaN also counts as collapsed.
    if (!(std::abs(determinant) > 1e-8f)) return std::nullopt;
    transform back{vec2{y_axis.y, -x_axis.y} / determinant, vec2{-y_axis.x, x_axis.x} / determinant};
    // `back` still has a zero origin here, so this applies its axes alone.
    back.origin = -back(origin);
    return back;
}

}  // namespace we
