#pragma once

#include <functional>

#include "new_player.h"
#include "platform/window.h"

namespace we::bench {

/// The game in this process, in its real window but on playtest's clock, so that it runs as fast as it can.
class windowed_game {
public:
    /// `after_frame` follows each frame's update. It decides whether to `draw`.
    windowed_game(const driver_options& options, std::function<void(windowed_game&)> after_frame);

    /// False when nothing had changed.
    bool draw();
    /// Where the last frame drawn showed sprites stretched or as drafts.
    const std::vector<pixel_rect>& blurred() const { return window_.blurred(); }
    /// Taps each target in turn, settling after each.
    void press(std::initializer_list<std::string_view> targets);
    driver* operator->() { return &game_; }

private:
    picture_table pictures_;
    driver game_;  // before the window, whose worker keeps the game's fonts from opening while it runs
    window window_{pictures_};
};

}  // namespace we::bench
