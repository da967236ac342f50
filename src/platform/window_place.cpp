#include "platform/window_place.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/geometry.h"

namespace we {
namespace {

/// The share of the usable height left free around the window on a small desktop, and the most that is left on a
/// large one, so that a laptop's window is as large as it can be and a large desktop's does not touch its panels.
constexpr float free_share = 0.1f;
constexpr int most_free = 24;

}  // namespace

ivec2 frame_size_for(int height) {
    return glm::max(glm::round(canvas_size * static_cast<float>(height) / canvas_size.y), 1.0f);
}

ivec2 frame_inside(ivec2 room) {
    const float widest = (static_cast<float>(room.x) + 0.49f) * canvas_size.y / canvas_size.x;
    return frame_size_for(static_cast<int>(std::min(static_cast<float>(room.y), widest)));
}

pixel_rect frame_place(ivec2 room) {
    const ivec2 frame = frame_inside(room);
    const ivec2 corner = (room - frame) / 2;
    return {corner, corner + frame};
}

ivec2 smallest_window_size() {
    return frame_size_for(smallest_window_height);
}

pixel_rect opening_place(pixel_rect usable, window_border border) {
    const ivec2 outline{border.left + border.right, border.top + border.bottom};
    const int free = std::min(static_cast<int>(static_cast<float>(usable.size().y) * free_share), most_free);
    const ivec2 size = glm::max(frame_inside(usable.size() - outline - free), smallest_window_size());
    // Centred with its border; where it cannot fit, its title bar stays on the desktop so that it can be moved.
    const ivec2 outer_corner = usable.min + glm::max((usable.size() - size - outline) / 2, 0);
    const ivec2 corner = outer_corner + ivec2(border.left, border.top);
    return {corner, corner + size};
}

}  // namespace we
