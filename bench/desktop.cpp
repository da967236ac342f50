/*
 * Works another program's window over one X connection. The constructor asks to hear of windows
 * mapped on the root, `await_first_picture` takes the next one and sets a damage watch on it, and
 * `await_change` reads that watch's events from the same queue. Pointing and resizing reckon from
 * the frame recorded there, so they come after it.
 */
#include "desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <stdexcept>

namespace we::bench {

struct desktop::connection {
    /// Drops the events of other types that come before it.
    std::optional<XEvent> await(int type, milliseconds patience) const {
        const auto deadline = wall_clock::now() + patience;
        for (XEvent event;;) {
            // Xlib may already hold events read from the socket, which `poll` would not see, so
            // its queue is emptied before each wait.
            while (XPending(display.get()) > 0) {
                XNextEvent(display.get(), &event);
                if (event.type == type) return event;
            }
            // Rounded up, so that 0.3 ms left still waits 1 ms. With zero patience, only events
            // already there are found.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - wall_clock::now()).count();
            pollfd socket{ConnectionNumber(display.get()), POLLIN};
            if (left <= 0 || poll(&socket, 1, static_cast<int>(left)) <= 0) return std::nullopt;
        }
    }

    bool window_is_black() const {
        XImage* corner = XGetImage(display.get(), window, 0, 0, 1, 1, AllPlanes, ZPixmap);
        const bool black = XGetPixel(corner, 0, 0) == 0;
        XDestroyImage(corner);
        return black;
    }

    std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), XCloseDisplay};
    int damage_event = 0;
    Window window = None;
    XWindowAttributes frame{};
};

desktop::desktop() : x_(std::make_unique<connection>()) {
    Display* display = x_->display.get();
    int first_error = 0;
    if (!display || !XDamageQueryExtension(display, &x_->damage_event, &first_error)) {
        throw std::runtime_error("the display cannot be watched");
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // Waits until the server has taken the request, so that a program launched next cannot map its
    // window unheard.
    XSync(display, False);
}

desktop::~desktop() = default;

wall_clock::time_point desktop::await_first_picture() {
    constexpr std::chrono::seconds patience{10};
    const auto mapped = x_->await(MapNotify, patience);
    if (!mapped) throw std::runtime_error("the game opens no window");
    x_->window = mapped->xmap.window;
    XGetWindowAttributes(x_->display.get(), x_->window, &x_->frame);
    XDamageCreate(x_->display.get(), x_->window, XDamageReportRawRectangles);
    // The watch is set before the corner is read, so a picture drawn in between still leaves an
    // event.
    while (x_->window_is_black()) {
        if (!await_change(patience)) throw std::runtime_error("the game draws nothing");
    }
    return wall_clock::now();
}

std::optional<wall_clock::time_point> desktop::await_change(milliseconds patience) {
    if (!x_->await(x_->damage_event + XDamageNotify, patience)) return std::nullopt;
    return wall_clock::now();
}

void desktop::forget_changes() {
    XSync(x_->display.get(), True);
}

void desktop::point_at(vec2 place) {
    const auto& frame = x_->frame;
    // The canvas has its origin in the middle and y upwards: (0, 0) in a 450 by 975 window at the
    // screen's corner gives pixel (225, 487).
    const glm::ivec2 pixel =
        vec2(frame.x, frame.y) + (vec2{place.x, -place.y} / canvas_size + 0.5f) * vec2(frame.width, frame.height);
    XTestFakeMotionEvent(x_->display.get(), DefaultScreen(x_->display.get()), pixel.x, pixel.y, CurrentTime);
    XFlush(x_->display.get());
}

void desktop::set_button(bool down) {
    XTestFakeButtonEvent(x_->display.get(), Button1, down, CurrentTime);
    XFlush(x_->display.get());
}

void desktop::resize_by(glm::ivec2 growth) {
    const auto& frame = x_->frame;
    // Reckoned from the size at opening: growths of 2, then 4, turn a width of 450 into 452, then
    // 454, and 0 restores it.
    XResizeWindow(x_->display.get(), x_->window, static_cast<unsigned>(frame.width + growth.x),
                  static_cast<unsigned>(frame.height + growth.y));
    XFlush(x_->display.get());
}

}  // namespace we::bench
