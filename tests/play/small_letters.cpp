#include "play/small_letters.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "platform/window_place.h"
#include "playtest/targets.h"

namespace we {

namespace {

/// The lowest of the heights that the game opens at on the desktops it is made for: a laptop's 1366×768 less a
/// panel, and 1920×1080.
int reading_height() {
    const pixel_rect full_hd{{0, 0}, {1920, 1080}};
    return std::min(opening_place(usual_desktop, usual_border).size().y, opening_place(full_hd, usual_border).size().y);
}

}  // namespace

void small_letters::look_at(node root, std::string_view where) {
    constexpr float smallest_pixels = 11;
    constexpr float rounding = 0.05f;
    static const int height = reading_height();
    for (const node& object : shown_objects(root)) {
        const float pixels = sizes_.pixels(object, height);
        if (pixels > 0 && pixels < smallest_pixels - rounding && seen_opacity(object) > 0) {
            found_.insert(
                fmt::format("{}: {} \"{}\" is only {:.1f} px tall", where, object.path(), object.text(), pixels));
        }
    }
}

std::string small_letters::found() const {
    return join({found_.begin(), found_.end()}, "\n");
}

}  // namespace we
