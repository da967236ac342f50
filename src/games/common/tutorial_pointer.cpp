#include "games/common/tutorial_pointer.h"

#include "games/common/animations.h"

namespace we {
namespace {

routine pulse_for_ever(node copy) {
    while (true) co_await swell(copy, 1.25f, 0.25s);
}

/// At the lower right corner, where it hides least of the part and its neighbours.
void add_hand(node copy) {
    constexpr float side = 130;
    constexpr float tilt_degrees = 30;
    const node hand = copy.add_child("hand").set_picture(picture("ui pointer")).set_size(vec2{side});
    hand.set_anchor({1, 0}).set_anchored_position({-side / 8, 0}).set_rotation(tilt_degrees);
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
    add_hand(copy);
    routines_.start_ambient(pulse_for_ever(copy));
    return copy;
}

void tutorial_pointer::clear() {
    routines_.stop_all();
    layer_.destroy_children();
}

}  // namespace we
