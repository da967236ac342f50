/*
 * Hands a key to the painter for its kind of paint: label, box or image.
 */
#include "platform/sdl/sprite_painter.h"

#include "platform/raster/box_painter.h"

namespace we {

sprite sprite_painter::paint(const sprite_key& key) {
    if (const auto* text = std::get_if<label>(&key.paint)) return labels_.paint(*text, key.size, key.density);
    const ivec2 size = pixel_size(key);
    if (const auto* shape = std::get_if<box>(&key.paint)) return paint_box(*shape, size, key.density);
    const auto& shown = std::get<image>(key.paint);
    // An image without a source gives an empty sprite, not a placeholder.
    return shown.source ? pictures_.paint(shown, size, key.density) : sprite{};
}

}  // namespace we
