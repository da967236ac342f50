#include <optional>

#include "platform/raster/compositor.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/presenter.h"

namespace we {
namespace {

class software_presenter final : public presenter {
public:
    explicit software_presenter(SDL_Window* window) : window_(window) {}

    void show(std::vector<quad> quads, const pixel_rect& viewport, bool exposed) override {
        SDL_Surface* screen = SDL_GetWindowSurface(window_);
        if (!screen) throw sdl_error("cannot draw in the window");
        if (!canvas_ || canvas_->frame().size != viewport.size()) canvas_.emplace(viewport.size());

        const auto redrawn = canvas_->draw(std::move(quads));
        if (exposed) {
            const auto [r, g, b] = letterbox_color;
            SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, r, g, b));
            copy(canvas_->frame().area(), screen, viewport.min);
            SDL_UpdateWindowSurface(window_);
        } else if (!redrawn.empty()) {
            const SDL_Rect changed = copy(redrawn, screen, viewport.min);
            SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
        }
    }

private:
    /// Returns the part of the screen that it wrote.
    SDL_Rect copy(const pixel_rect& area, SDL_Surface* screen, ivec2 offset) const {
        const SDL_Rect from = to_sdl(area);
        SDL_Rect to = to_sdl({area.min + offset, area.max + offset});
        SDL_BlitSurface(surface_view(canvas_->frame()).get(), &from, screen, &to);
        return to;
    }

    SDL_Window* window_;
    std::optional<compositor> canvas_;
};

}  // namespace

std::unique_ptr<presenter> make_software_presenter(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // or SDL would load OpenGL to copy the pixels
    return std::make_unique<software_presenter>(window);
}

}  // namespace we
