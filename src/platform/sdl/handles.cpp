/*
 * Carries pictures between SDL surfaces and bitmaps, which hold premultiplied ARGB pixels.
 */
#include "platform/sdl/handles.h"

#include <bit>

namespace we {

bitmap to_bitmap(SDL_Surface* loaded, alpha_form form) {
    constexpr auto format = SDL_PIXELFORMAT_ARGB8888;
    surface_handle surface(loaded);
    if (!surface) return {};
    // The usual order of a picture file, which SDL converts slowly.
    const bool red_for_blue = surface->format->format == SDL_PIXELFORMAT_ABGR8888;
    // The argument is worked out before reset frees the old surface, so `loaded` is still valid
    // here.
    if (!red_for_blue && surface->format->format != format) surface.reset(SDL_ConvertSurfaceFormat(loaded, format, 0));
    if (!surface) return {};
    bitmap result({surface->w, surface->h});
    const auto copy = form == alpha_form::straight ? SDL_PremultiplyAlpha : SDL_ConvertPixels;
    copy(surface->w, surface->h, format, surface->pixels, surface->pitch, format, result.pixels.data(),
         surface->w * int{sizeof(pixel)});
    if (red_for_blue) {
        // Swaps red and blue and keeps alpha and green: 0xFF112233 becomes 0xFF332211.
        for (pixel& each : result.pixels) each = (each & 0xFF00FF00) | std::rotl(each & 0x00FF00FF, 16);
    }
    return result;
}

// The surface borrows the pixels, so the bitmap has to outlive it and keep its storage. RGB888
// ignores the top byte, so alpha plays no part.
surface_handle surface_view(const bitmap& opaque) {
    return surface_handle(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<pixel*>(opaque.pixels.data()), opaque.size.x,
                                                             opaque.size.y, 32, opaque.size.x * int{sizeof(pixel)},
                                                             SDL_PIXELFORMAT_RGB888));
}

SDL_Rect to_sdl(const pixel_rect& area) {
    return {area.min.x, area.min.y, area.size().x, area.size().y};
}

}  // namespace we
