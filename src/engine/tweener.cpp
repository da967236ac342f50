/*
 * Moves properties of nodes from their value at the call to a target, as the scheduler's clock
 * goes on. Each public call wraps its change in a function of progress and hands it to `add`,
 * which claims the property by raising its write count; `update` then applies the function until
 * the time is up. Replaced tweens are not searched for: they find a newer count, do nothing more
 * and are erased at the next `update`.
 */
#include "engine/tweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/node_data.h"
#include "engine/scheduler.h"

namespace we {
namespace {

/// Quick at first, gentle at the end, and exactly `to` at progress 1.
template <class Value>
Value eased(Value from, Value to, float progress) {
    const float left = (1 - progress) * (1 - progress);
    return to + (from - to) * left;
}

float punch_strength(float progress, int swings) {
    return std::sin(progress * std::numbers::pi_v<float> * static_cast<float>(swings)) * (1 - progress);
}

}  // namespace

// The object is tested first, because its data can be asked only while it exists.
bool tweener::tween::superseded() const {
    return !object || object.data()->writes(property) != write;
}

pause tweener::add(node object, tweened property, seconds duration, step apply) {
    // Without an object the pause is just as long, so a routine that awaits it keeps its timing.
    if (!object) return {duration};
    // Raised even when the duration is zero, so that an older tween cannot overwrite the value set
    // at once.
    const unsigned write = ++object.data()->writes(property);
    if (duration <= 0s) {
        apply(*edit(object), 1);
    } else {
        // A tween begun within a frame's steps is dated to the frame before, so the update that
        // closes the frame already moves it.
        tweens_.push_back(
            {object, property, write, clock_.start_of_step(), duration, clock_.in_ambient_step(), std::move(apply)});
    }
    return {duration};
}

pause tweener::move_along(node object, int axis, bool in_world, float to, seconds duration) {
    const float from = (in_world ? object.world_position() : object.local_position())[axis];
    return add(object, axis == 0 ? tweened::x : tweened::y, duration, [=](node_data& data, float progress) {
        // The place is worked out anew at each step, so the target holds in the world even if the
        // parent moves, and the other axis keeps what it has by then.
        if (in_world) {
            vec2 place = data.parent_to_world()(data.to_parent().origin);
            place[axis] = eased(from, to, progress);
            data.anchored_position = data.anchored_position_at(place);
        } else {
            // The target is a local position but the stored one is relative to the anchor: 50 with
            // the anchor at 20 is stored as 30.
            data.anchored_position[axis] = eased(from, to, progress) - data.anchor_origin()[axis];
        }
    });
}

pause tweener::move_x(node object, float to, seconds duration) {
    return move_along(object, 0, true, to, duration);
}
pause tweener::move_y(node object, float to, seconds duration) {
    return move_along(object, 1, true, to, duration);
}

// Two tweens on separate properties, so a later move along one axis replaces only that half. They
// last equally long, so one pause serves for both.
pause tweener::move(node object, vec2 to, seconds duration) {
    move_x(object, to.x, duration);
    return move_y(object, to.y, duration);
}

pause tweener::move_local_x(node object, float to, seconds duration) {
    return move_along(object, 0, false, to, duration);
}
pause tweener::move_local_y(node object, float to, seconds duration) {
    return move_along(object, 1, false, to, duration);
}

pause tweener::move_local(node object, vec2 to, seconds duration) {
    move_local_x(object, to.x, duration);
    return move_local_y(object, to.y, duration);
}

pause tweener::scale(node object, vec2 to, seconds duration) {
    return add(object, tweened::scale, duration, [from = object.scale(), to](node_data& data, float progress) {
        data.scale = eased(from, to, progress);
    });
}

pause tweener::rotate(node object, float degrees, seconds duration) {
    // The start is shifted by whole turns to within 180 degrees of the target: from 350 to 10 it
    // becomes -10, a turn of 20 degrees instead of 340.
    const float from = degrees + std::remainder(object.rotation() - degrees, 360.f);
    return add(object, tweened::rotation, duration,
               [=](node_data& data, float progress) { data.rotation = eased(from, degrees, progress); });
}

pause tweener::fade(node object, float opacity, seconds duration) {
    const float from = object.opacity();
    return add(object, tweened::opacity, duration,
               [=](node_data& data, float progress) { data.opacity = eased(from, opacity, progress); });
}

pause tweener::punch_position(node object, vec2 offset, seconds duration, int swings) {
    return add(object, tweened::punch_position, duration,
               [=](node_data& data, float progress) { data.punch_offset = offset * punch_strength(progress, swings); });
}

pause tweener::punch_rotation(node object, float degrees, seconds duration, int swings) {
    return add(object, tweened::punch_rotation, duration,
               [=](node_data& data, float progress) { data.punch_angle = degrees * punch_strength(progress, swings); });
}

void tweener::kill(node object) {
    auto* data = edit(object);
    if (!data) return;
    for (auto& count : data->write_counts) ++count;
    // Other properties may stay where they stopped, but a punch is a passing displacement that its
    // tween can no longer bring back to zero.
    data->punch_offset = vec2{0};
    data->punch_angle = 0;
}

bool tweener::running(node object) const {
    return std::ranges::any_of(tweens_, [&](const tween& each) { return each.object == object && !each.superseded(); });
}

bool tweener::busy() const {
    return std::ranges::any_of(tweens_, [](const tween& each) { return !each.ambient && !each.superseded(); });
}

void tweener::update() {
    const auto due = [&](const tween& each) { return clock_.reached(each.start + each.duration.count()); };
    for (const auto& each : tweens_) {
        if (each.superseded()) continue;
        const auto progress = static_cast<float>(clock_.now() - each.start) / each.duration.count();
        // The clock allows a small rounding error, so a due tween may have a progress just short
        // of 1, or past it; passing 1 lands it on the target.
        each.apply(*edit(each.object), due(each) ? 1 : progress);
    }
    // Erased only after the loop, so that tweens due now have had their last step.
    std::erase_if(tweens_, [&](const tween& each) { return each.superseded() || due(each); });
}

}  // namespace we
