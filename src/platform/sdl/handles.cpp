#include "platform/sdl/handles.h"

namespace we {

bitmap to_bitmap(SDL_Surface* loaded) {
    const surface_handle owned(loaded);
    const surface_handle straight(owned ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!straight) return {};
    bitmap result({straight->w, straight->h});
    SDL_PremultiplyAlpha(straight->w, straight->h, SDL_PIXELFORMAT_ARGB8888, straight->pixels, straight->pitch,
                         SDL_PIXELFORMAT_ARGB8888, result.pixels.data(), straight->w * int{sizeof(pixel)});
    return result;
}

surface_handle surface_view(const bitmap& opaque) {
    return surface_handle(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<pixel*>(opaque.pixels.data()), opaque.size.x,
                                                             opaque.size.y, 32, opaque.size.x * int{sizeof(pixel)},
                                                             SDL_PIXELFORMAT_RGB888));
}

SDL_Rect to_sdl(const pixel_rect& area) {
    return {area.min.x, area.min.y, area.size().x, area.size().y};
}

}  // namespace we
