#pragma once

#include <memory>
#include <vector>

#include "platform/raster/sprite.h"

struct SDL_Window;

namespace we {

/// The bars beside a canvas that does not fill its window.
inline constexpr struct { std::uint8_t r = 0x22, g = 0x22, b = 0x3B; } letterbox_color;

/// Puts frames in a window.
class presenter {
public:
    virtual ~presenter() = default;

    /// `viewport` is the frame's place in the window. `exposed` says that what the window showed is lost.
    virtual void show(std::vector<quad> quads, const pixel_rect& viewport, bool exposed) = 0;
};

/// Null without a graphics card.
std::unique_ptr<presenter> make_gpu_presenter(SDL_Window* window);
std::unique_ptr<presenter> make_software_presenter(SDL_Window* window);

}  // namespace we
