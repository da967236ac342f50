#include "games/common/tutorial_pointer.h"

#include "games/common/animations.h"

namespace we {
namespace {

routine pulse_for_ever(node copy) {
    while (true) co_await swell(copy, 1.25f, 0.25s);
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
    routines_.start_ambient(pulse_for_ever(copy));
    return copy;
}

void tutorial_pointer::clear() {
    routines_.stop_all();
    layer_.destroy_children();
}

}  // namespace we
