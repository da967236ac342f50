#include "games/common/tutorial_pointer.h"

#include "games/common/animations.h"

namespace we {
namespace {

constexpr color pure_green{0, 1, 0, 1};

routine pulse_for_ever(node copy) {
    while (true) co_await swell(copy, 1.25f, 0.25s);
}

}  // namespace

void tutorial_pointer::point_at(node part, bool green) {
    routines_.stop_all();
    layer_.destroy_children();
    if (!part) return;

    const node copy = part.copy_to(layer_).set_name("pointer").set_blocks_taps(false);
    if (green) {
        box look = copy.box_look();
        look.fill = pure_green;
        look.edge_color = pure_green.darkened(0.75f);
        copy.set_box(look);
    }
    routines_.start_ambient(pulse_for_ever(copy));
}

}  // namespace we
