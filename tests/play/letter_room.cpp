#include "play/letter_room.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/stage.h"
#include "playtest/targets.h"

namespace we {
namespace {

/// Where the letters of a label stand in the world, as wide as they are drawn and placed by its alignment, as tall as
/// their em.
rect letters_of(node label, const text_sizes& sizes) {
    const rect box = label.world_rect();
    const float em = sizes.pixels(label, static_cast<int>(canvas_size.y));
    const float width = std::min(box.size().x, sizes.width_in_ems(label.text(), label.label_look().face) * em);
    constexpr float left_shares[] = {0, 0.5f, 1};
    float left_share = left_shares[static_cast<int>(label.label_look().align)];
    if (label.to_world().x_axis.x < 0) left_share = 1 - left_share;
    const float left = box.min.x + (box.size().x - width) * left_share;
    return {{left, box.center().y - em / 2}, {left + width, box.center().y + em / 2}};
}

}  // namespace

std::string fault_of_room(node label, const text_sizes& sizes) {
    constexpr float least_gap = 12;
    const node button = label.parent();
    const bool letters = !label.text().empty() && label.label_look().face != font::icons;
    if (!letters || !button || !button.tappable()) return "";
    const rect drawn = letters_of(label, sizes);
    for (const node& part : button.children()) {
        if (part == label || !part.visible() || seen_opacity(part) <= 0 || !part.text().empty()) continue;
        const rect area = part.world_rect();
        // To one side of the letters, not over them, as a badge in a corner is.
        const bool to_one_side = area.center().x < drawn.min.x || area.center().x > drawn.max.x;
        const bool beside = to_one_side && area.min.y < drawn.max.y && drawn.min.y < area.max.y;
        const float gap = std::max(area.min.x - drawn.max.x, drawn.min.x - area.max.x);
        if (beside && gap < least_gap) return fmt::format("has its letters {:.0f} from its {}", gap, part.name());
    }
    return "";
}

}  // namespace we
