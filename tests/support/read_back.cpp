/*
 * Finds the game's window at the first call and reads it anew at later ones, then has the frame's
 * part of it judged within the display's precision.
 */
#include "support/read_back.h"

#include "platform/window_place.h"

namespace we::test {

std::vector<whole_frame_judge::difference> read_back_judge::differences(const draw_list& items,
                                                                        const std::vector<pixel_rect>& blurred) {
    if (shown_) {
        shown_->read_again();
    } else {
        shown_.emplace();
    }
    return judge_.differences(items, shown_->part(frame_place(shown_->size())), blurred, shown_->precision());
}

}  // namespace we::test
