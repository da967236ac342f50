/*
 * Turns a draw list into exactly scaled quads, blends them in software into a frame held in
 * memory, and reads that frame back as a single colour or a PNG. Both readers see whatever the
 * last render left there.
 */
#include "platform/screenshot.h"

#include <SDL_image.h>

#include <glm/common.hpp>

#include "base/input_error.h"
#include "platform/raster/compositor.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/rasteriser.h"
#include "platform/window_place.h"

namespace we {

struct screenshot_renderer::state {
    state(const picture_table& pictures, ivec2 size) : sprites(pictures, rasteriser::scaling::exact), canvas(size) {}

    rasteriser sprites;
    compositor canvas;
};

screenshot_renderer::screenshot_renderer(const picture_table& pictures, int height_in_pixels)
    : state_(std::make_unique<state>(pictures, frame_size_for(height_in_pixels))) {}

screenshot_renderer::~screenshot_renderer() = default;

void screenshot_renderer::render(const draw_list& items) {
    state_->canvas.draw(state_->sprites.quads_for(items, state_->canvas.frame().size));
}

std::uint32_t screenshot_renderer::color_at(vec2 place) const {
    const bitmap& frame = state_->canvas.frame();
    // World y runs up from the middle, frame rows down from the top: y = 0 gives a share of 0.5,
    // which is row 609 of 1218. The far edge gives 1, one past the last row, hence the clamp.
    const vec2 share = vec2{place.x, -place.y} / canvas_size + 0.5f;
    const ivec2 at = glm::clamp(ivec2(share * vec2(frame.size)), ivec2{0}, frame.size - 1);
    return frame.row(at.y)[at.x] & 0xFFFFFF;
}

void screenshot_renderer::save_png(const std::filesystem::path& file) const {
    if (IMG_SavePNG(surface_view(state_->canvas.frame()).get(), file.c_str()) != 0) {
        throw input_error(file.string() + ": " + SDL_GetError());
    }
}

}  // namespace we
