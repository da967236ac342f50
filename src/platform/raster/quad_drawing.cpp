/*
 * Blends a sprite into a frame by walking the frame's pixels and looking up what the sprite shows
 * at each. `draw_quad` picks the quickest of three ways that the transform allows; each fills
 * `row_` with one row of samples and blends it before going on to the next. `sprite_axis` hides
 * the stretch from them, turning a shown column or row into a stored one or `outside`, which
 * counts as transparent when sampling between pixels.
 */
#include "platform/raster/quad_drawing.h"

#include <algorithm>
#include <glm/common.hpp>

namespace we {
namespace {

constexpr int outside = -1;

/// Two neighbouring stored columns or rows, and the share of the second in 256ths.
struct neighbours {
    int first;
    int second;
    pixel weight;

    bool operator==(const neighbours&) const = default;
};

/// Finds the stored column or row for one of the stretched sprite.
class sprite_axis {
public:
    sprite_axis(const sprite& source, int axis)
        : length_(source.size()[axis]), middle_(source.middle()[axis]), stretch_(source.stretch[axis]) {}

    // With 21 stored, the middle at 10 and a stretch of 179, index 5 stays 5, 100 gives the
    // middle, 10, and 195 gives 195 - 179 = 16.
    int stored(int index) const {
        return index < 0 || index >= length_ ? outside : std::min(index, std::max(middle_, index - stretch_));
    }

    // Pixel centres lie half a pixel in, hence the 128. A place of 3.75 gives 832, so columns 3
    // and 4 with weight 64; 0.25 gives -64, so `outside` and 0 with weight 192, which softens the
    // sprite's border.
    neighbours around(float place) const {
        const auto fixed = static_cast<std::int64_t>(place * 256) - 128;
        const int first = stored(static_cast<int>(fixed >> 8));
        const int second = stored(static_cast<int>(fixed >> 8) + 1);
        return {first, second, first == second ? 0 : static_cast<pixel>(fixed & 0xFF)};
    }

private:
    int length_;
    int middle_;
    int stretch_;
};

inline pixel mix(pixel first, pixel second, pixel weight) {
    if (first == second) return first;
    constexpr pixel even = 0x00FF00FF;
    // Two channels go through each multiplication. The weights add up to 256, so each sum stays
    // within its 16 bits. The shift of 8 brings down alpha and green, whose results already stand
    // in their own places and need only the mask.
    const auto mixed = [&](int shift) {
        return (first >> shift & even) * (256 - weight) + (second >> shift & even) * weight;
    };
    return (mixed(0) >> 8 & even) | (mixed(8) & ~even);
}

inline pixel pixel_at(const bitmap& image, int x, int y) {
    return x == outside || y == outside ? 0 : image.row(y)[x];
}

/// Three ways to draw, from the quickest to the most general.
class quad_drawer {
public:
    quad_drawer(const pixel_view& frame, const quad& placed, const pixel_rect& area)
        : frame_(frame), placed_(placed), area_(area), row_(area.size().x) {}

    void draw_pixel_for_pixel() {
        const ivec2 offset = placed_.to_frame.origin;
        const int start = area_.min.x - offset.x;
        const int count = area_.size().x;
        const int middle = placed_.source->middle().x;
        // In the row, the extra copies of the middle column run from `repeats_from` to
        // `repeats_to`; the tail after them begins with the stored middle column itself.
        const int repeats_from = std::clamp(middle - start, 0, count);
        const int repeats_to = std::clamp(middle + placed_.source->stretch.x - start, 0, count);
        for (int y = area_.min.y; y < area_.max.y; ++y) {
            const pixel* from = image_.row(rows_.stored(y - offset.y));
            std::copy_n(from + columns_.stored(start), repeats_from, row_.data());
            std::fill(row_.data() + repeats_from, row_.data() + repeats_to, from[middle]);
            if (repeats_to < count) {
                std::copy_n(from + columns_.stored(start + repeats_to), count - repeats_to, row_.data() + repeats_to);
            }
            blend_into(y);
        }
    }

    void draw_upright(const transform& to_sprite) {
        std::vector<neighbours> across;
        for (int x = area_.min.x; x < area_.max.x; ++x) across.push_back(columns_.around(to_sprite(centre(x, 0)).x));
        // One extra pixel in front stays transparent, so index -1, `outside`, can be read like any
        // other column.
        std::vector<pixel> padded_row(image_.size.x + 1);
        pixel* mixed = padded_row.data() - outside;
        neighbours sampled{outside, outside, 0};
        for (int y = area_.min.y; y < area_.max.y; ++y) {
            // Rows that sample the same, as in the stretched middle, reuse `row_`. It starts out
            // transparent, which matches the initial pair of outsides.
            if (const auto down = rows_.around(to_sprite(centre(0, y)).y); down != sampled) {
                sampled = down;
                for (int x = 0; x < image_.size.x; ++x) mixed[x] = mixed_down(x, down);
                std::ranges::transform(across, row_.data(), [&](const neighbours& pair) {
                    return mix(mixed[pair.first], mixed[pair.second], pair.weight);
                });
            }
            blend_into(y);
        }
    }

    void draw_turned(const transform& to_sprite) {
        for (int y = area_.min.y; y < area_.max.y; ++y) {
            int x = area_.min.x;
            for (auto& sample : row_) {
                const vec2 place = to_sprite(centre(x++, y));
                const auto across = columns_.around(place.x);
                const auto down = rows_.around(place.y);
                sample = mix(mixed_down(across.first, down), mixed_down(across.second, down), across.weight);
            }
            blend_into(y);
        }
    }

private:
    static vec2 centre(int x, int y) { return vec2(x, y) + 0.5f; }
    pixel mixed_down(int x, const neighbours& down) const {
        return mix(pixel_at(image_, x, down.first), pixel_at(image_, x, down.second), down.weight);
    }
    void blend_into(int y) { blend_row(frame_.row(y) + area_.min.x, row_, placed_.tint); }

    pixel_view frame_;
    const quad& placed_;
    pixel_rect area_;
    std::vector<pixel> row_;
    const bitmap& image_ = placed_.source->image;
    sprite_axis columns_{*placed_.source, 0};
    sprite_axis rows_{*placed_.source, 1};
};

}  // namespace

void draw_quad(const pixel_view& frame, const quad& placed, const pixel_rect& area) {
    const auto to_sprite = placed.to_frame.inverse();
    if (!to_sprite) return;
    quad_drawer drawer(frame, placed, area);
    // Equal only when the origin is whole and the axes are the default ones, so no sampling
    // between pixels is needed.
    if (placed.to_frame == transform{.origin = glm::round(placed.to_frame.origin)}) {
        drawer.draw_pixel_for_pixel();
    } else if (to_sprite->x_axis.y == 0 && to_sprite->y_axis.x == 0) {
        drawer.draw_upright(*to_sprite);
    } else {
        drawer.draw_turned(*to_sprite);
    }
}

}  // namespace we
