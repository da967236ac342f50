#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/whole_frame.h"
#include "support/window_pixels.h"

namespace we::test {

/// Reads back from the display what the game's window shows, and compares its frame with the same frame drawn whole.
class read_back_judge {
public:
    /// The table must outlive it. It is made before the window, whose worker keeps any font from opening while it runs.
    explicit read_back_judge(const picture_table& pictures) : judge_(pictures) {}

    /// For the frame of those items that the window shows now, `blurred` where it showed sprites stretched or as
    /// drafts: a pixel of each cell that differs.
    std::vector<whole_frame_judge::difference> differences(const draw_list& items,
                                                           const std::vector<pixel_rect>& blurred);
    std::string item_at(const draw_list& items, const whole_frame_judge::difference& found) const {
        return judge_.item_at(items, found);
    }

private:
    whole_frame_judge judge_;
    std::optional<window_pixels> shown_;
};

}  // namespace we::test
