#pragma once

#include <cstdint>
#include <memory>

#include "engine/geometry.h"

namespace we {

/// What the game's window shows, read back from the display once.
class window_pixels {
public:
    /// Throws std::runtime_error when there is no game window to read.
    window_pixels();
    ~window_pixels();

    glm::ivec2 size() const;
    /// As 0xRRGGBB.
    std::uint32_t at(glm::ivec2 place) const;

private:
    struct image;
    std::unique_ptr<image> image_;
};

}  // namespace we
