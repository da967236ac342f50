/*
 * Turns an emoji or a picture file into a sprite centred on its object. The source is loaded, the
 * drawing's window of it is scaled to fit or fill the size, and the corners are rounded last.
 */
#include "platform/sdl/picture_painter.h"

#include <algorithm>
#include <glm/common.hpp>

#include "base/log.h"
#include "platform/picture_files.h"
#include "platform/raster/box_painter.h"

namespace we {
namespace {

const box placeholder{
    .fill = rgb(0xFF00FF, 0.3f), .radius = 16, .border = 6, .border_color = rgb(0xFF00FF), .dashed = true};

/// The ink alone, centred in a square with a clear rim one pixel wide.
bitmap trimmed_to_square(const bitmap& glyph) {
    const auto ink = ink_bounds(glyph);
    // An emoji without ink ends up as the placeholder, since an empty bitmap counts as unreadable.
    if (ink.empty()) return {};
    bitmap square(ivec2{std::max(ink.size().x, ink.size().y) + 2});
    blend(square, glyph, (square.size - ink.size()) / 2 - ink.min);
    return square;
}

// Quarters 1 to 4 run along the rows: 3 puts the corner at half * (0, 1).
rect window_of(int quarter, vec2 whole) {
    if (quarter == 0) return {vec2{0}, whole};
    const vec2 half = whole / 2.0f;
    const vec2 corner = half * vec2((quarter - 1) % 2, (quarter - 1) / 2);
    return {corner, corner + half};
}

// The smaller ratio keeps the whole window: 200 by 100 into 100 by 100 gives 100 by 50.
bitmap fitted(const bitmap& source, const rect& window, ivec2 size) {
    const vec2 ratio = vec2(size) / window.size();
    return resampled(source, window, glm::max(glm::round(window.size() * std::min(ratio.x, ratio.y)), 1.0f));
}

// The larger ratio fills the size and cuts the rest evenly: 200 by 100 into 100 by 100 samples the
// middle 100 by 100.
bitmap cropped(const bitmap& source, const rect& window, ivec2 size) {
    const vec2 ratio = vec2(size) / window.size();
    const vec2 reach = vec2(size) / std::max(ratio.x, ratio.y) / 2.0f;
    return resampled(source, {window.center() - reach, window.center() + reach}, size);
}

}  // namespace

sprite paint_placeholder(ivec2 size, float density) {
    return paint_box(placeholder, size, density);
}

sprite picture_painter::paint(const image& shown, ivec2 size, float density) {
    const drawing* drawn = pictures_.find(shown.source);
    // A quarter spans half of each side, so the whole is asked for twice as large to stay sharp.
    const auto source = drawn ? load(*drawn, std::max(size.x, size.y) * (drawn->quarter ? 2 : 1)) : bitmap{};
    if (!drawn || source.pixels.empty()) {
        if (reported_.first(shown.source.name())) {
            log_warning("the picture \"{}\" {}", shown.source.name(), drawn ? "cannot be read" : "is not known");
        }
        return paint_placeholder(size, density);
    }

    sprite result{(shown.fill ? cropped : fitted)(source, window_of(drawn->quarter, source.size), size)};
    if (shown.radius > 0) round_corners(result.image, size, shown.radius * density);
    // Taken from the result, as a fitted picture may be smaller than the size.
    result.corner = vec2(result.image.size) / -2.0f;
    return result;
}

bitmap picture_painter::load(const drawing& drawn, int longer_side) {
    if (!drawn.emoji.empty()) return trimmed_to_square(fonts_.draw_emoji(drawn.emoji));
    return decoded_picture_file(drawn.file, longer_side);
}

}  // namespace we
