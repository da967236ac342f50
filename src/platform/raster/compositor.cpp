#include "platform/raster/compositor.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace we {
namespace {

constexpr pixel black = 0xFF000000;

pixel_rect region_of_change(std::span<const quad> before, std::span<const quad> after) {
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    pixel_rect region;
    for (std::size_t index = 0; index < std::max(before.size(), after.size()); ++index) {
        const bool in_before = index < before.size();
        const bool in_after = index < after.size();
        if (in_before && in_after && before[index] == after[index]) continue;
        if (in_before) region = enclosing(region, before[index].bounds);
        if (in_after) region = enclosing(region, after[index].bounds);
    }
    return region;
}

/// Reads a sprite as if it were stored at its full size, with nothing around it.
class sprite_reader {
public:
    explicit sprite_reader(const sprite& source)
        : image_(source.image), size_(source.size()), middle_(source.middle()), stretch_(source.stretch) {}

    /// All of the row must lie inside the sprite.
    void copy_row(ivec2 start, std::span<pixel> row) const {
        const pixel* from = image_.row(stored(start.y, 1));
        const int count = static_cast<int>(row.size());
        const int repeats_from = std::clamp(middle_.x - start.x, 0, count);
        const int repeats_to = std::clamp(middle_.x + stretch_.x - start.x, 0, count);
        std::copy_n(from + stored(start.x, 0), repeats_from, row.data());
        std::fill(row.data() + repeats_from, row.data() + repeats_to, from[middle_.x]);
        std::copy_n(from + stored(start.x + repeats_to, 0), count - repeats_to, row.data() + repeats_to);
    }

    /// Samples between pixels, along a line in any direction.
    void sample_row(vec2 start, vec2 step, std::span<pixel> row) const {
        // Fixed point with 16 bits of fraction, of which the upper 8 weigh the neighbours.
        const auto fixed = [](float value) { return std::llround(value * 0x10000); };
        auto x = fixed(start.x - 0.5f);
        auto y = fixed(start.y - 0.5f);
        const auto step_x = fixed(step.x);
        const auto step_y = fixed(step.y);
        for (auto& sample : row) {
            const int left = static_cast<int>(x >> 16);
            const int top = static_cast<int>(y >> 16);
            const pixel across = x >> 8 & 0xFF;
            sample = mix(between(left, top, across), between(left, top + 1, across), y >> 8 & 0xFF);
            x += step_x;
            y += step_y;
        }
    }

private:
    static pixel mix(pixel first, pixel second, pixel weight) {
        if (first == second) return first;
        constexpr pixel even = 0x00FF00FF;
        const auto mixed = [&](int shift) {
            return (first >> shift & even) * (256 - weight) + (second >> shift & even) * weight;
        };
        return (mixed(0) >> 8 & even) | (mixed(8) & ~even);
    }

    int stored(int index, int axis) const { return std::min(index, std::max(middle_[axis], index - stretch_[axis])); }

    [[gnu::always_inline]] pixel between(int left, int y, pixel weight) const {
        if (y < 0 || y >= size_.y || left < -1 || left >= size_.x) return 0;
        const pixel* row = image_.row(stored(y, 1));
        return mix(left >= 0 ? row[stored(left, 0)] : 0, left + 1 < size_.x ? row[stored(left + 1, 0)] : 0, weight);
    }

    const bitmap& image_;
    ivec2 size_;
    ivec2 middle_;
    ivec2 stretch_;
};

}  // namespace

compositor::compositor(ivec2 size) : frame_(size), row_(size.x) {
    std::ranges::fill(frame_.pixels, black);
}

pixel_rect compositor::draw(std::vector<quad> quads) {
    const auto region = intersection(region_of_change(shown_, quads), frame_.area());
    shown_ = std::move(quads);
    if (region.empty()) return {};
    for (int y = region.min.y; y < region.max.y; ++y) std::fill_n(frame_.row(y) + region.min.x, region.size().x, black);
    for (const auto& placed : shown_) {
        if (const auto area = intersection(placed.bounds, region); !area.empty()) draw_quad(placed, area);
    }
    return region;
}

void compositor::draw_quad(const quad& placed, const pixel_rect& area) {
    const auto to_sprite = placed.to_frame.inverse();
    if (!to_sprite) return;
    const bool pixel_for_pixel = placed.to_frame == transform{.origin = glm::round(placed.to_frame.origin)};
    const sprite_reader reader(*placed.source);
    const auto row = std::span(row_).first(area.size().x);
    for (int y = area.min.y; y < area.max.y; ++y) {
        const ivec2 start{area.min.x, y};
        if (pixel_for_pixel) {
            reader.copy_row(start - ivec2(placed.to_frame.origin), row);
        } else {
            reader.sample_row((*to_sprite)(vec2(start) + 0.5f), to_sprite->x_axis, row);
        }
        blend_row(frame_.row(y) + area.min.x, row, placed.tint);
    }
}

}  // namespace we
