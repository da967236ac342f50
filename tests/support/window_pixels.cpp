/*
 * Copies the game window's pixels from the X server and turns them into 0xRRGGBB, whatever the
 * display's channel masks. The constructor finds the window by its title and reads it;
 * `read_again` replaces the copy, its size and its channel masks together. The other methods work
 * on that copy, so they agree with each other until the next read.
 */
#include "support/window_pixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <stdexcept>

namespace we {

namespace {

/// XDestroyImage is a macro.
struct image_deleter {
    void operator()(XImage* pixels) const { XDestroyImage(pixels); }
};

/// Where a channel lies in the display's pixels.
struct channel {
    unsigned long mask = 0;
    int shift = 0;
    unsigned long largest = 0;

    // A mask of 0xF800 gives a shift of 11 and a largest value of 31.
    explicit channel(unsigned long mask)
        : mask(mask), shift(std::countr_zero(mask)), largest(mask >> std::countr_zero(mask)) {}
    std::uint32_t widened(unsigned long value) const {
        if (largest == 255) return static_cast<std::uint32_t>((value & mask) >> shift);
        // Half of the largest value is added so that the division rounds to the nearest: 16 of 31
        // becomes (4080 + 15) / 31 = 132.
        return static_cast<std::uint32_t>(((value & mask) >> shift) * 255 + largest / 2) / largest;
    }
};

}  // namespace

struct window_pixels::image {
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), XCloseDisplay};
    std::unique_ptr<XImage, image_deleter> pixels;
    unsigned long id = 0;
    ivec2 size{0};
    // A mask of one holds the place until the first read; a mask of zero would ask for a shift by
    // the type's whole width.
    std::array<channel, 3> channels{channel(1), channel(1), channel(1)};  ///< red, green, blue
};

window_pixels::window_pixels() : image_(std::make_unique<image>()) {
    const std::unique_ptr<FILE, decltype(&pclose)> search(popen("xdotool search --name 'Word Equations'", "r"), pclose);
    // Of the window ids that the search prints, the first is taken.
    if (!image_->display || !search || std::fscanf(search.get(), "%lu", &image_->id) != 1) {
        throw std::runtime_error("there is no game window to read");
    }
    read_again();
}

void window_pixels::read_again() {
    XWindowAttributes shape{};
    XGetWindowAttributes(image_->display.get(), image_->id, &shape);
    // The size is asked for at each read, as the window may have been resized since the last one.
    image_->size = {shape.width, shape.height};
    image_->pixels.reset(
        XGetImage(image_->display.get(), image_->id, 0, 0, shape.width, shape.height, AllPlanes, ZPixmap));
    if (!image_->pixels) throw std::runtime_error("the game window cannot be read");
    const XImage& read = *image_->pixels;
    image_->channels = {channel(read.red_mask), channel(read.green_mask), channel(read.blue_mask)};
}

window_pixels::~window_pixels() = default;

ivec2 window_pixels::size() const {
    return image_->size;
}

std::uint32_t window_pixels::at(ivec2 place) const {
    const XImage& read = *image_->pixels;
    // XGetPixel serves any layout, but slowly.
    const bool words = read.bits_per_pixel == 32 &&
                       read.byte_order == (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
    // Rows lie `bytes_per_line` apart, so the row's offset is added in bytes, before the cast, and
    // the column in whole pixels after it.
    const unsigned long value =
        words ? reinterpret_cast<const std::uint32_t*>(read.data + static_cast<std::ptrdiff_t>(place.y) *
                                                                       read.bytes_per_line)[place.x]
              : XGetPixel(image_->pixels.get(), place.x, place.y);
    const auto& [red, green, blue] = image_->channels;
    return red.widened(value) << 16 | green.widened(value) << 8 | blue.widened(value);
}

int window_pixels::precision() const {
    const auto coarsest = std::ranges::min(image_->channels, {}, &channel::largest);
    // This is 255 divided by the largest value, rounded up: 9 for a channel of five bits, 1 for
    // one of eight.
    return static_cast<int>((255 + coarsest.largest - 1) / coarsest.largest);
}

bitmap window_pixels::part(const pixel_rect& area) const {
    bitmap copy(area.size());
    for (int y = 0; y < copy.size.y; ++y) {
        // The display's pixels carry no alpha here, so each is made opaque. The area must lie
        // within the window, since `at` does not check its place.
        for (int x = 0; x < copy.size.x; ++x) copy.row(y)[x] = 0xFF000000 | at(area.min + ivec2{x, y});
    }
    return copy;
}

}  // namespace we
