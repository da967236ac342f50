#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/geometry.h"
#include "engine/paint.h"

// Unlike the world, pixels count from the top left, with y down.
namespace we {

using ivec2 = glm::ivec2;

/// 0xAARRGGBB, with the colours multiplied by alpha.
using pixel = std::uint32_t;
inline constexpr pixel unchanged_tint = 0xFFFFFFFF;

pixel to_pixel(color straight);

struct pixel_rect {
    ivec2 min{0};
    ivec2 max{0};

    ivec2 size() const { return max - min; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool operator==(const pixel_rect&) const = default;
};

pixel_rect intersection(const pixel_rect& first, const pixel_rect& second);
/// The smallest rectangle around both; an empty one does not count.
pixel_rect enclosing(const pixel_rect& first, const pixel_rect& second);

/// Rows of pixels, such as a bitmap's or a window's, that a frame is drawn in.
struct pixel_view {
    pixel* first = nullptr;
    std::ptrdiff_t pitch = 0;  ///< pixels from the start of a row to the next
    ivec2 size{0};

    pixel* row(int y) const { return first + y * pitch; }
    pixel_rect area() const { return {ivec2{0}, size}; }
};

struct bitmap {
    bitmap() = default;
    explicit bitmap(ivec2 size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

    pixel* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * size.x; }
    const pixel* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * size.x; }
    pixel_rect area() const { return {ivec2{0}, size}; }
    pixel_view view() { return {pixels.data(), size.x, size}; }

    ivec2 size{0};
    std::vector<pixel> pixels;
};

/// Lays `source`, multiplied by `tint`, over as many pixels at `target`.
void blend_row(pixel* target, std::span<const pixel> source, pixel tint);
/// Lays `source` over `target` with its top left at `corner`. What falls outside is dropped.
void blend(bitmap& target, const bitmap& source, ivec2 corner, pixel tint = unchanged_tint);
/// The rectangle around everything that is not transparent.
pixel_rect ink_bounds(const bitmap& source);
/// A smooth copy of the `window` of `source` at another size. It takes in the pixels around the window, so copies of
/// neighbouring windows meet without a seam.
bitmap resampled(const bitmap& source, const rect& window, ivec2 size);

}  // namespace we
