#include "games/common/tutorial_pointer.h"

#include <glm/geometric.hpp>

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

/// At a lower corner, where it hides least: the right one, reaching up and to the left, or the left one, mirrored,
/// where reading starts from the right. A part at the screen's edge has its hand drawn in to stay on the screen.
void add_hand(node copy, bool rtl) {
    constexpr float side = 130;
    constexpr float tilt_degrees = 30;
    constexpr float corner = 0.42f;
    const float outwards = rtl ? -1 : 1;
    const node hand = copy.add_child("hand").set_picture(picture("ui pointer")).set_size(vec2{side});
    hand.set_anchor({0.5f + outwards * corner, 0}).set_scale({outwards, 1}).set_rotation(outwards * tilt_degrees);
    // How far the hand reaches to its side, with room for its tilt and the pulse.
    constexpr float reach_per_side = 0.75f;
    const float scale = glm::length(copy.to_world().x_axis);
    const float reach = outwards * hand.world_position().x + reach_per_side * side * scale;
    const float beyond = reach - canvas_size.x / 2;
    if (beyond > 0) hand.set_anchored_position({-outwards * beyond / scale, 0});
}

}  // namespace

node tutorial_pointer::point_at(node part, std::optional<color> tint, bool rtl) {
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
    add_hand(copy, rtl);
    routines_.start_ambient(pulse_for_ever(copy));
    return copy;
}

void tutorial_pointer::clear() {
    routines_.stop_all();
    layer_.destroy_children();
}

}  // namespace we
