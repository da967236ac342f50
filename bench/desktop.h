#pragma once

#include <memory>
#include <optional>

#include "engine/geometry.h"
#include "process.h"

namespace we::bench {

/// The player's side of the display: it works the mouse, and sees when the game's window changes.
class desktop {
public:
    desktop();
    ~desktop();

    /// Waits for a new window, and tells when its first picture showed. Throws when none comes.
    wall_clock::time_point await_first_picture();
    /// When that window next changed, if it did within that time.
    std::optional<wall_clock::time_point> await_change(milliseconds patience);
    /// Makes `await_change` overlook what has been drawn so far.
    void forget_changes();

    /// Moves the mouse to a place on the canvas.
    void point_at(vec2 place);
    void set_button(bool down);
    /// Makes the window larger than it opened by so many pixels, or smaller for negative ones.
    void resize_by(glm::ivec2 growth);

private:
    struct connection;
    std::unique_ptr<connection> x_;
};

}  // namespace we::bench
