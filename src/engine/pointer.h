#pragma once

#include <functional>

#include "engine/node.h"
#include "engine/routine.h"

namespace we {

/// The object that takes a tap at that place in the world, if any.
node hit_test(node root, vec2 place);

/// One finger or the mouse: turns presses into taps and drags, and lets released lists coast.
class pointer {
public:
    explicit pointer(node root) : root_(root) {}

    void press(vec2 place);
    void move(vec2 place);
    void release(vec2 place);
    /// Scrolls the list under `place` further down by `distance` units.
    void wheel(vec2 place, float distance);

    /// Runs at every release, wherever it is, before the tap.
    void on_release(std::function<void()> handler) { release_handler_ = std::move(handler); }

    /// The button being held down.
    node pressed() const { return pressed_; }
    void update(seconds elapsed);
    bool coasting() const { return speed_ != 0 && !dragging_; }

private:
    void set_pressed(node button);
    /// False when the list could not move any further.
    bool scroll_by(float distance);

    node root_;
    std::function<void()> release_handler_;
    node pressed_;
    node list_;
    vec2 pressed_at_{0};
    float last_y_ = 0;
    bool held_ = false;
    bool dragging_ = false;
    float dragged_this_frame_ = 0;
    float speed_ = 0;
    float scrolled_to_ = 0;
};

}  // namespace we
