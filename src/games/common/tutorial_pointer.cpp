#include "games/common/tutorial_pointer.h"

#include "games/common/animations.h"

namespace we {
namespace {

routine pulse_for_ever(node copy) {
    while (true) co_await swell(copy, 1.25f, 0.25s);
}

/// A picture that fills the part hides its tint, but not this.
void add_ring(node copy, color line) {
    const node ring = copy.add_child("ring").fill_parent();
    ring.set_box({.fill = line.with_alpha(0), .radius = copy.box_look().radius});
    ring.set_outline({.line = line, .width = 10, .enabled = true});
}

/// At a lower corner, where it hides least: the one nearer the middle, so that it stays on the screen.
void add_hand(node copy) {
    constexpr float side = 130;
    constexpr float tilt_degrees = 30;
    const node hand = copy.add_child("hand").set_picture(picture("ui pointer")).set_size(vec2{side});
    const float inwards = copy.local_position().x > 0 ? -1 : 1;
    hand.set_anchor({0.5f + inwards * 0.42f, 0}).set_scale({inwards, 1}).set_rotation(inwards * tilt_degrees);
}

}  // namespace

node tutorial_pointer::point_at(node part, std::optional<color> tint) {
    clear();
    if (!part) return {};

    const node copy = part.copy_to(layer_).set_name("pointer").set_blocks_taps(false);
    if (tint) {
        box look = copy.box_look();
        look.fill = *tint;
        look.edge_color = tint->darkened(0.75f);
        copy.set_box(look);
    }
    add_ring(copy, tint.value_or(pointer_green).darkened(0.75f));
    add_hand(copy);
    routines_.start_ambient(pulse_for_ever(copy));
    return copy;
}

void tutorial_pointer::clear() {
    routines_.stop_all();
    layer_.destroy_children();
}

}  // namespace we
