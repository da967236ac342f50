/*
 * Blends premultiplied pixels, blue in the lowest byte and alpha in the highest, and rescales
 * pictures with a Catmull-Rom filter. blend clips the source to the target and hands each row to
 * blend_row, which goes through it four pixels at a time. resampled gets its weights from
 * taps_around, mixes source rows into one row of floats, then mixes along that row.
 */
#include "platform/raster/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>

namespace we {
namespace {

// Blending works on four pixels at once, as two sets of eight channels with room for a product in each.
using four_pixels = std::uint32_t __attribute__((vector_size(16)));
using eight_channels = std::uint16_t __attribute__((vector_size(16)));
using four_floats = float __attribute__((vector_size(16)));
constexpr pixel even_channels = 0x00FF00FF;
constexpr pixel opaque = 0xFF000000;

/// first x second / 255, rounded.
four_pixels product(four_pixels first, four_pixels second) {
    // The largest sum, 255 x 255 + 128 + 254 = 65407, still fits 16 bits, and its upper byte is
    // 255.
    const eight_channels wide = eight_channels(first) * eight_channels(second) + 128;
    return four_pixels((wide + (wide >> 8)) >> 8);
}

four_pixels multiplied(four_pixels pixels, four_pixels even_factors, four_pixels odd_factors) {
    return product(pixels & even_channels, even_factors) | product(pixels >> 8 & even_channels, odd_factors) << 8;
}

// Takes one to four pixels; lanes past count stay 0 and are not written back. memcpy also spares
// both pointers 16-byte alignment.
[[gnu::always_inline]] inline void blend_few(pixel* target, const pixel* source, std::size_t count, pixel tint) {
    four_pixels over{};
    four_pixels under{};
    std::memcpy(&over, source, count * sizeof(pixel));
    std::memcpy(&under, target, count * sizeof(pixel));
    if (tint != unchanged_tint) {
        over = multiplied(over, four_pixels{} + (tint & even_channels), four_pixels{} + (tint >> 8 & even_channels));
    }
    // 255 minus alpha, then copied to the upper half so that it meets both channels of a lane.
    four_pixels shining_through = ~over >> 24;
    shining_through |= shining_through << 16;
    // A colour of at most alpha plus at most 255 - alpha cannot pass 255; a larger one would carry
    // into the next channel. For this to hold, the tint must be premultiplied too.
    over += multiplied(under, shining_through, shining_through);
    std::memcpy(target, &over, count * sizeof(pixel));
}

four_floats unpacked(pixel packed) {
    return __builtin_convertvector((four_pixels{packed, packed >> 8, packed >> 16, packed >> 24} & 0xFF), four_floats);
}

/// The filter overshoots at sharp edges, and no colour may exceed its alpha.
pixel packed(four_floats channels) {
    channels += 0.5f;  // so that the casts round
    const int alpha = std::clamp(static_cast<int>(channels[3]), 0, 255);
    const auto channel = [&](int index) { return std::clamp(static_cast<int>(channels[index]), 0, alpha); };
    return static_cast<pixel>(alpha) << 24 | channel(2) << 16 | channel(1) << 8 | channel(0);
}

// The weight is 1 at 0, 0 at 1 and 2, and negative between those two: -0.0625 at 1.5.
float catmull_rom(float distance) {
    if (distance < 1) return (1.5f * distance - 2.5f) * distance * distance + 1;
    if (distance < 2) return ((-0.5f * distance + 2.5f) * distance - 4) * distance + 2;
    return 0;
}

struct tap {
    int index;
    float weight;
};

/// The source pixels, along one axis, that make up a pixel `step` wide around `centre`.
std::vector<tap> taps_around(float centre, float step, int source_length) {
    // When shrinking, the filter widens with the step so that source pixels between two centres
    // still count; when enlarging it keeps its own width.
    const float spread = std::max(step, 1.0f);
    std::vector<tap> taps;
    float total = 0;
    // Pixel centres lie at halves. When halving a picture, centre 1 and step 2 take pixels -3 to
    // 4, and the clamp turns those below 0 into pixel 0.
    for (float at = std::ceil(centre - 2 * spread - 0.5f); at + 0.5f < centre + 2 * spread; ++at) {
        taps.push_back({std::clamp(static_cast<int>(at), 0, source_length - 1),
                        catmull_rom(std::abs(at + 0.5f - centre) / spread)});
        total += taps.back().weight;
    }
    // Makes the weights add up to 1, so that an even colour keeps its value.
    for (auto& tap : taps) tap.weight /= total;
    return taps;
}

/// To within a pixel, by which the rounded size of a drawn picture may be off.
bool is_whole(const rect& window, ivec2 size) {
    const vec2 left_out = glm::abs(window.min) + glm::abs(window.max - vec2(size));
    return left_out.x < 1 && left_out.y < 1;
}

}  // namespace

pixel to_pixel(color straight) {
    const float alpha = std::clamp(straight.a, 0.0f, 1.0f);
    // Full red at alpha 0.5 gives 127.5 for both red and alpha, rounded to 128: 0x80800000.
    return packed(four_floats{straight.b, straight.g, straight.r, 1} * alpha * 255);
}

pixel_rect intersection(const pixel_rect& first, const pixel_rect& second) {
    return {glm::max(first.min, second.min), glm::min(first.max, second.max)};
}

pixel_rect enclosing(const pixel_rect& first, const pixel_rect& second) {
    if (first.empty()) return second;
    if (second.empty()) return first;
    return {glm::min(first.min, second.min), glm::max(first.max, second.max)};
}

void blend_row(pixel* target, std::span<const pixel> source, pixel tint) {
    const pixel* from = source.data();
    std::size_t left = source.size();
    for (; left >= 4; left -= 4, from += 4, target += 4) {
        // Alpha is the top byte, so the joined bits reach opaque only if all four pixels have
        // alpha 255; they then hide the target and can be copied.
        if (tint == unchanged_tint && (from[0] & from[1] & from[2] & from[3]) >= opaque) {
            std::memcpy(target, from, 4 * sizeof(pixel));
        } else {
            blend_few(target, from, 4, tint);
        }
    }
    if (left > 0) blend_few(target, from, left, tint);
}

void blend(bitmap& target, const bitmap& source, ivec2 corner, pixel tint) {
    const auto area = intersection(target.area(), {corner, corner + source.size});
    if (area.empty()) return;
    for (int y = area.min.y; y < area.max.y; ++y) {
        // With corner.x at -3 the area starts at 0, and reading starts at source column 3.
        const pixel* from = source.row(y - corner.y) + (area.min.x - corner.x);
        blend_row(target.row(y) + area.min.x, {from, from + area.size().x}, tint);
    }
}

pixel_rect ink_bounds(const bitmap& source) {
    pixel_rect bounds;
    for (int y = 0; y < source.size.y; ++y) {
        const pixel* row = source.row(y);
        int first = 0;
        int end = source.size.x;
        while (first < end && row[first] == 0) ++first;
        while (first < end && row[end - 1] == 0) --end;
        // A blank row ends with first equal to end, a width of 0.
        bounds = enclosing(bounds, {{first, y}, {end, y + 1}});
    }
    return bounds;
}

bitmap resampled(const bitmap& source, const rect& window, ivec2 size) {
    if (size == source.size && is_whole(window, size)) return source;
    const vec2 step = window.size() / vec2(size);
    const auto taps_of = [&](int axis, int index) {
        const float centre = window.min[axis] + (static_cast<float>(index) + 0.5f) * step[axis];
        return taps_around(centre, step[axis], source.size[axis]);
    };
    std::vector<std::vector<tap>> columns;
    for (int x = 0; x < size.x; ++x) columns.push_back(taps_of(0, x));

    bitmap result(size);
    // Kept as floats, unclamped, so that overshoot is cut only once, in packed.
    std::vector<four_floats> mixed_row(source.size.x);
    for (int y = 0; y < size.y; ++y) {
        std::ranges::fill(mixed_row, four_floats{});
        for (const auto [index, weight] : taps_of(1, y)) {
            const pixel* from = source.row(index);
            for (auto& sum : mixed_row) sum += unpacked(*from++) * weight;
        }
        pixel* to = result.row(y);
        for (const auto& column : columns) {
            four_floats sum{};
            for (const auto [index, weight] : column) sum += mixed_row[index] * weight;
            *to++ = packed(sum);
        }
    }
    return result;
}

}  // namespace we
