#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "content/picture_table.h"
#include "engine/draw_list.h"

namespace we {

/// Draws the canvas in software, without a display.
class screenshot_renderer {
public:
    /// The table must outlive it. Throws input_error when a font is missing.
    explicit screenshot_renderer(const picture_table& pictures, int height_in_pixels = 1218);
    ~screenshot_renderer();

    void render(const draw_list& items);
    /// The pixel at a place in the world, as 0xRRGGBB.
    std::uint32_t color_at(vec2 place) const;
    /// Throws input_error when the file cannot be written.
    void save_png(const std::filesystem::path& file) const;

private:
    struct state;
    std::unique_ptr<state> state_;
};

}  // namespace we
