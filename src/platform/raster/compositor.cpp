/*
 * Finds a rectangle around what differs between the last list of quads and the new one, blackens
 * it, and blends the quads that reach into it in list order, so later ones lie on top. Without an
 * earlier frame to build on, the whole target is redrawn.
 */
#include "platform/raster/compositor.h"

#include <algorithm>
#include <utility>

#include "platform/raster/quad_drawing.h"

namespace we {
namespace {

constexpr pixel black = 0xFF000000;

pixel_rect region_of_change(std::span<const quad> before, std::span<const quad> after) {
    // Equal quads at the end are paired off first, so one added or removed in the middle does not
    // make those after it count as changed.
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    pixel_rect region;
    for (std::size_t index = 0; index < std::max(before.size(), after.size()); ++index) {
        const bool in_before = index < before.size();
        const bool in_after = index < after.size();
        if (in_before && in_after && before[index] == after[index]) continue;
        if (in_before) region = enclosing(region, before[index].bounds);
        if (in_after) region = enclosing(region, after[index].bounds);
    }
    return region;
}

}  // namespace

compositor::compositor(ivec2 size) : frame_(size) {}

pixel_rect compositor::draw(std::vector<quad> quads, const pixel_view& target) {
    const auto region =
        std::exchange(whole_, false) ? target.area() : intersection(region_of_change(shown_, quads), target.area());
    // The comparison above must come first, as it needs the old list.
    shown_ = std::move(quads);
    if (region.empty()) return {};
    for (int y = region.min.y; y < region.max.y; ++y) std::fill_n(target.row(y) + region.min.x, region.size().x, black);
    for (const auto& placed : shown_) {
        if (const auto area = intersection(placed.bounds, region); !area.empty()) draw_quad(target, placed, area);
    }
    return region;
}

}  // namespace we
