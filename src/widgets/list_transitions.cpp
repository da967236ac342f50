/*
 * Animates lists and their items with coroutines. `move_slides` and `scale_controls` start tweens
 * and return at once, so slides and controls run side by side, and `enter` and `leave` wait with
 * `delay` for two steps in all: the controls use one to swell and one to settle or vanish, the
 * slides take both.
 */
#include "widgets/list_transitions.h"

#include "engine/component.h"

namespace we {
namespace {

constexpr seconds step = 0.2s;
constexpr seconds at_once = 0s;
constexpr float swollen = 1.1f;

}  // namespace

routine bounce(node object) {
    if (!object) co_return;
    auto& tweens = tweens_of(object);
    object.set_scale(1);
    co_await tweens.scale(object, swollen, step);
    co_await tweens.scale(object, 1, step);
}

routine be_selected_animation(blocker& cover, node item) {
    // A local of the coroutine, so it lasts until the bounce has ended.
    const auto blocked = cover.raise();
    co_await bounce(item);
}

list_transitions::list_transitions(std::vector<node> controls, const std::vector<slide>& slides)
    : controls_(std::move(controls)) {
    // Targets are computed from this stored place, not from the current one, so repeated runs do
    // not drift.
    for (const auto& path : slides) tracks_.push_back({path, path.object.local_position()});
}

routine list_transitions::enter() const {
    move_slides(1, at_once);
    move_slides(0, 2 * step);
    scale_controls(0, at_once);
    scale_controls(swollen, step);
    co_await delay(step);
    scale_controls(1, step);
    co_await delay(step);
}

routine list_transitions::leave() const {
    move_slides(1, 2 * step);
    scale_controls(1, at_once);
    scale_controls(swollen, step);
    co_await delay(step);
    scale_controls(0, step);
    co_await delay(step);
}

void list_transitions::move_slides(float outness, seconds duration) const {
    for (const auto& [path, rest] : tracks_) {
        auto& tweens = tweens_of(path.object);
        const vec2 target = rest + path.way_out * outness;
        if (path.way_out.x != 0) tweens.move_local_x(path.object, target.x, duration);
        if (path.way_out.y != 0) tweens.move_local_y(path.object, target.y, duration);
    }
}

void list_transitions::scale_controls(float scale, seconds duration) const {
    for (const node& control : controls_) tweens_of(control).scale(control, scale, duration);
}

}  // namespace we
