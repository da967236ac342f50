#include "play/small_letters.h"

#include <fmt/core.h>

#include "base/text.h"
#include "platform/window.h"
#include "playtest/targets.h"

namespace we {

void small_letters::look_at(node root, std::string_view where) {
    constexpr float smallest_pixels = 11;
    constexpr float rounding = 0.05f;
    for (const node& object : shown_objects(root)) {
        const float pixels = sizes_.pixels(object, smallest_window_height);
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
