#include <optional>

#include "platform/raster/compositor.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/presenter.h"

namespace we {
namespace {

/// Whether the window's pixels are laid out as a frame's, so that frames are drawn straight into them.
bool takes_frames_as_they_are(const SDL_PixelFormat& format) {
    return format.BytesPerPixel == sizeof(pixel) && format.Rmask == 0xFF0000 && format.Gmask == 0xFF00 &&
           format.Bmask == 0xFF;
}

pixel_view view_of(SDL_Surface& screen, const pixel_rect& area) {
    auto* rows = static_cast<std::uint8_t*>(screen.pixels) + static_cast<std::ptrdiff_t>(area.min.y) * screen.pitch;
    return {reinterpret_cast<pixel*>(rows) + area.min.x, screen.pitch / static_cast<int>(sizeof(pixel)), area.size()};
}

SDL_Rect moved(const pixel_rect& area, ivec2 offset) {
    return to_sdl({area.min + offset, area.max + offset});
}

class software_presenter final : public presenter {
public:
    explicit software_presenter(SDL_Window* window) : window_(window) {}

    void show(std::vector<quad> quads, const pixel_rect& viewport, bool exposed) override {
        SDL_Surface* screen = SDL_GetWindowSurface(window_);
        if (!screen) throw sdl_error("cannot draw in the window");
        // While a resize is under way the two sizes may disagree for a moment; the next frame is drawn whole.
        if (intersection(viewport, {ivec2{0}, {screen->w, screen->h}}) != viewport) {
            viewport_ = {};
            return;
        }
        const bool whole = exposed || viewport != viewport_;
        viewport_ = viewport;
        if (whole) {
            const auto [r, g, b] = letterbox_color;
            SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, r, g, b));
            canvas_.forget();
        }

        pixel_rect redrawn;
        if (takes_frames_as_they_are(*screen->format)) {
            if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) throw sdl_error("cannot draw in the window");
            redrawn = canvas_.draw(std::move(quads), view_of(*screen, viewport));
            if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
        } else {
            // Drawn aside, then converted as it is copied.
            if (!frame_ || frame_->size != viewport.size()) frame_.emplace(viewport.size());
            redrawn = canvas_.draw(std::move(quads), frame_->view());
            if (!redrawn.empty()) {
                const SDL_Rect from = to_sdl(redrawn);
                SDL_Rect to = moved(redrawn, viewport.min);
                SDL_BlitSurface(surface_view(*frame_).get(), &from, screen, &to);
            }
        }
        if (whole) {
            SDL_UpdateWindowSurface(window_);
        } else if (!redrawn.empty()) {
            const SDL_Rect changed = moved(redrawn, viewport.min);
            SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
        }
    }

private:
    SDL_Window* window_;
    pixel_rect viewport_;
    compositor canvas_;
    std::optional<bitmap> frame_;
};

}  // namespace

std::unique_ptr<presenter> make_software_presenter(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // or SDL would load OpenGL to copy the pixels
    return std::make_unique<software_presenter>(window);
}

}  // namespace we
