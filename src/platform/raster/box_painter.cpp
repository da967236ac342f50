/*
 * Paints rounded boxes from signed distances taken at pixel centres, and cuts rounded corners out
 * of finished bitmaps with the same distances. `paint_box` has the shader work out the left half
 * of each stored row and mirrors it; rows and columns that would only repeat are left to the
 * sprite's stretch. Colours are mixed multiplied by alpha, then divided by it again for
 * `to_pixel`, which takes them straight.
 */
#include "platform/raster/box_painter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>
#include <numbers>
#include <utility>

namespace we {
namespace {

// In widths of the border.
constexpr float dash_period = 3.6f;
constexpr float dash_length = 2.2f;

/// How much of a pixel lies inside an outline that is `distance` away; negative distances are inside.
float coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

glm::vec4 premultiplied(color straight) {
    return glm::vec4{straight.r, straight.g, straight.b, 1} * straight.a;
}

/// Centred on the origin.
struct rounded_rect {
    // Limiting the radius to half the shorter side keeps `straight` from going negative: 40 by 20
    // with a wanted radius of 15 gets radius 10 and `straight` {10, 0}.
    rounded_rect(vec2 size, float wanted_radius)
        : radius(std::clamp(wanted_radius, 0.0f, std::min(size.x, size.y) / 2)), straight(size / 2.0f - radius) {}

    float distance(vec2 point) const {
        const vec2 beyond = glm::abs(point) - straight;
        return (beyond.x > 0 && beyond.y > 0 ? glm::length(beyond) : std::max(beyond.x, beyond.y)) - radius;
    }

    float quarter_of_rim() const { return straight.x + straight.y + radius * std::numbers::pi_v<float> / 2; }

    /// The way along the rim from the middle of the top or bottom side to the place nearest `point`.
    float way_along_rim(vec2 point) const {
        const vec2 beyond = glm::abs(point) - straight;
        if (beyond.x > 0 && beyond.y > 0) return straight.x + radius * std::atan2(beyond.x, beyond.y);
        return beyond.y > beyond.x ? std::abs(point.x) : quarter_of_rim() - std::abs(point.y);
    }

    float radius;
    vec2 straight;  ///< half the length of the straight sides
};

float whole_pixels(float length) {
    return length > 0 ? std::max(std::round(length), 1.0f) : 0;
}

class box_shader {
public:
    box_shader(const box& shape, vec2 size, float density)
        : shape_(shape),
          height_(size.y),
          edge_(std::min(whole_pixels(shape.edge * density), size.y)),
          border_(whole_pixels(shape.border * density)),
          body_(size, shape.radius * density),
          face_(size - vec2{0, edge_}, body_.radius) {}

    /// How far in from the sides the rows and columns still differ from one another.
    vec2 margin() const { return vec2{0, edge_} + std::max(body_.radius, border_) + 2.0f; }

    pixel at(vec2 point) const {
        const float distance = body_.distance(point);
        const float body = coverage(distance);
        // Leaving here also keeps the divisions by `body` below from dividing by zero.
        if (body == 0) return 0;
        // The face sits against the top, so the edge colour shows below it: at height 20 with an
        // edge of 4, the face spans -10 to 6.
        const float face = std::min(coverage(face_.distance(point + vec2{0, edge_ / 2})), body);
        const auto fill = glm::mix(premultiplied(shape_.fill), premultiplied(shape_.bottom_fill.value_or(shape_.fill)),
                                   point.y / height_ + 0.5f);
        auto mixed = glm::mix(premultiplied(shape_.edge_color), fill, face / body);

        // Without a border both coverages are equal and the rim is 0, so `dash_at` is not reached
        // with a zero border to divide by.
        float rim = 1 - coverage(distance + border_) / body;
        if (rim > 0 && shape_.dashed) rim *= dash_at(point);
        const auto line = premultiplied(shape_.border_color) * rim;
        mixed = line + mixed * (1 - line.a);
        if (mixed.a <= 0) return 0;
        return to_pixel({mixed.r / mixed.a, mixed.g / mixed.a, mixed.b / mixed.a, mixed.a * body});
    }

private:
    /// A whole number of dashes goes round, so none is cut short.
    float dash_at(vec2 point) const {
        // A quarter of 100 with a border of 4 gives 100 / 14.4, rounded to 7 periods of about
        // 14.3. Whole periods in a quarter put the middle of a dash at the middle of each side,
        // where the mirrored quarters meet.
        const float count = std::max(std::round(body_.quarter_of_rim() / (dash_period * border_)), 1.0f);
        const float period = body_.quarter_of_rim() / count;
        const float from_centre = std::abs(std::remainder(body_.way_along_rim(point), period));
        return coverage(from_centre - period * dash_length / dash_period / 2);
    }

    const box& shape_;
    float height_;
    float edge_;
    float border_;
    rounded_rect body_;
    rounded_rect face_;
};

}  // namespace

sprite paint_box(const box& shape, ivec2 size, float density) {
    const box_shader shader(shape, size, density);
    // Radius 8, border 2 and edge 3 at density 1 give margins of 10 and 13, so a box of 200 by 50
    // stores 21 by 27. Dashes differ all along the rim and need the full size.
    ivec2 stored = shape.dashed ? size : glm::min(size, ivec2(glm::ceil(shader.margin())) * 2 + 1);
    if (shape.bottom_fill) stored.y = size.y;

    sprite result{bitmap(stored), size - stored, vec2(size) / -2.0f};
    const ivec2 middle = result.middle();
    for (int y = 0; y < stored.y; ++y) {
        pixel* row = result.image.row(y);
        // Rows below the middle are worked out where they will be shown, past the repeated ones.
        const int shown_y = y > middle.y ? y + result.stretch.y : y;
        for (int x = 0; x < (stored.x + 1) / 2; ++x) {
            row[x] = row[stored.x - 1 - x] = shader.at(result.corner + vec2(x, shown_y) + 0.5f);
        }
    }
    return result;
}

void round_corners(bitmap& image, ivec2 size, float radius) {
    const rounded_rect outline(size, radius);
    const vec2 first_centre = 0.5f - vec2(image.size) / 2.0f;
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            const float inside = coverage(outline.distance(first_centre + vec2(x, y)));
            if (inside == 1) continue;
            // Emptied first, the pixel is then blended over nothing, which leaves just its old
            // value times the tint.
            const pixel whole = std::exchange(image.row(y)[x], 0);
            blend_row(image.row(y) + x, {&whole, 1}, to_pixel({.a = inside}));
        }
    }
}

}  // namespace we
