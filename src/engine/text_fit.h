#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/geometry.h"
#include "engine/markup.h"

namespace we {

using text_line = std::span<const symbol>;

/// From one baseline to the next, in ems.
inline constexpr float line_pitch = 1.2f;

/// What fitting needs to know of the letters.
struct text_metrics {
    std::function<float(text_line)> width_in_ems;
    std::function<bool(text_line)> reads_right_to_left;
};

struct fitted_text {
    float size = 0;
    std::vector<text_line> lines;  ///< top to bottom; views of the text that was fitted
};

/// The largest size up to `max_size` at which text in display order fits the room, and its lines at that size.
/// A paragraph that reads right to left wraps from its right end, where its first word is.
fitted_text fit_text(text_line text, vec2 room, float max_size, bool wrap, const text_metrics& metrics);

}  // namespace we
