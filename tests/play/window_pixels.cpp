/*
 * Finds the game's window by its title and copies its whole picture from the X server while the
 * object is built. Size and colours are then answered from that copy, so later frames of the game
 * need a new object.
 */
#include "play/window_pixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <stdexcept>

namespace we {

namespace {

/// XDestroyImage is a macro.
struct image_deleter {
    void operator()(XImage* pixels) const { XDestroyImage(pixels); }
};

}  // namespace

struct window_pixels::image {
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), XCloseDisplay};
    std::unique_ptr<XImage, image_deleter> pixels;
    glm::ivec2 size{0};
};

window_pixels::window_pixels() : image_(std::make_unique<image>()) {
    const std::unique_ptr<FILE, decltype(&pclose)> search(popen("xdotool search --name 'Word Equations'", "r"), pclose);
    unsigned long id = 0;
    // Only the first id the search lists is read. When no window matches there is no number to
    // read, so that case throws here too.
    if (!image_->display || !search || std::fscanf(search.get(), "%lu", &id) != 1) {
        throw std::runtime_error("there is no game window to read");
    }
    XWindowAttributes shape{};
    XGetWindowAttributes(image_->display.get(), id, &shape);
    image_->size = {shape.width, shape.height};
    image_->pixels.reset(XGetImage(image_->display.get(), id, 0, 0, shape.width, shape.height, AllPlanes, ZPixmap));
    if (!image_->pixels) throw std::runtime_error("the game window cannot be read");
}

window_pixels::~window_pixels() = default;

glm::ivec2 window_pixels::size() const {
    return image_->size;
}

std::uint32_t window_pixels::at(glm::ivec2 place) const {
    // The mask keeps the low 24 bits: 0xFF102030 becomes 0x102030.
    return static_cast<std::uint32_t>(XGetPixel(image_->pixels.get(), place.x, place.y)) & 0xFFFFFF;
}

}  // namespace we
