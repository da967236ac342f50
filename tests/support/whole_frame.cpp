#include "support/whole_frame.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <glm/common.hpp>

namespace we::test {
namespace {

/// Cells as many to the frame's height as there are lines of small text on the screen, or more.
constexpr int cells_to_the_height = 75;
/// A cell's mean colour moves by less in any channel when a sprite shows blurred: by a lower density or a stretch.
constexpr int most_blur_difference = 40;

using channel_sums = std::array<int, 3>;

void add_color(channel_sums& sums, std::uint32_t color) {
    for (int channel = 0; channel < 3; ++channel) sums[channel] += static_cast<int>(color >> (8 * channel) & 0xFF);
}

}  // namespace

// It paints as the window does without a worker: sprites stretch while their scale changes, as in the window, but
// any other is painted for the frame that shows it, before it shows.
whole_frame_judge::whole_frame_judge(const picture_table& pictures) : whole_(pictures, rasteriser::scaling::quick) {}

std::vector<vec2> whole_frame_judge::differing_cells(const draw_list& items, const bitmap& shown_frame) {
    if (!drawn_ || drawn_->frame().size != shown_frame.size) drawn_.emplace(shown_frame.size);
    drawn_->forget();  // drawn whole, not only where it changed
    drawn_->draw(whole_.quads_for(items, shown_frame.size));
    const bitmap& whole = drawn_->frame();
    const int cell = std::max(whole.size.y / cells_to_the_height, 2);
    std::vector<vec2> differing;
    for (int top = 0; top < whole.size.y; top += cell) {
        for (int left = 0; left < whole.size.x; left += cell) {
            const ivec2 end = glm::min(ivec2{left, top} + cell, whole.size);  // narrower at the edges
            channel_sums wanted{}, shown{};
            for (int y = top; y < end.y; ++y) {
                for (int x = left; x < end.x; ++x) {
                    add_color(wanted, whole.row(y)[x]);
                    add_color(shown, shown_frame.row(y)[x]);
                }
            }
            int difference = 0;
            for (int channel = 0; channel < 3; ++channel) {
                difference =
                    std::max(difference, std::abs(wanted[channel] - shown[channel]) / ((end.x - left) * (end.y - top)));
            }
            if (difference <= most_blur_difference) continue;
            const vec2 share = (vec2(left, top) + vec2(end)) / 2.0f / vec2(whole.size);
            differing.push_back(vec2{share.x - 0.5f, 0.5f - share.y} * canvas_size);
        }
    }
    return differing;
}

}  // namespace we::test
