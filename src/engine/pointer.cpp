#include "engine/pointer.h"

#include <algorithm>
#include <cmath>

#include "engine/node_data.h"

namespace we {
namespace {

constexpr float drag_threshold = 30;
constexpr float speed_left_after_a_second = 0.08f;
constexpr float slowest_coasting = 30;

node_data* topmost_at(node_data& object, vec2 place_in_parent) {
    if (!object.visible || !object.blocks_taps) return nullptr;
    node_data* const on_a_miss = object.modal ? &object : nullptr;
    const auto from_parent = object.to_parent().inverse();
    if (!from_parent) return on_a_miss;
    const vec2 place = (*from_parent)(place_in_parent);
    const bool inside = object.local_rect().contains(place);
    if (object.clips && !inside) return on_a_miss;
    for (auto child = object.children.rbegin(); child != object.children.rend(); ++child) {
        if (auto* hit = topmost_at(**child, place)) return hit;
    }
    return inside && (object.tap_handler || object.solid || object.scrolls) ? &object : on_a_miss;
}

node list_around(node object) {
    while (object && !object.scroll_content()) object = object.parent();
    return object;
}

}  // namespace

node hit_test(node root, vec2 place) {
    auto* hit = root && canvas_rect().contains(place) ? topmost_at(*root.data(), place) : nullptr;
    return hit ? node(hit->shared_from_this()) : node{};
}

void pointer::press(vec2 place) {
    const node hit = hit_test(root_, place);
    set_pressed(hit.tappable() ? hit : node{});
    list_ = list_around(hit);
    pressed_at_ = place;
    last_y_ = place.y;
    held_ = true;
    dragging_ = false;
    dragged_this_frame_ = speed_ = 0;
}

void pointer::move(vec2 place) {
    if (!held_ || !list_.shown()) return;
    if (!dragging_ && std::abs(place.y - pressed_at_.y) < drag_threshold) return;
    dragging_ = true;
    set_pressed({});
    const float distance = place.y - std::exchange(last_y_, place.y);
    dragged_this_frame_ += distance;
    scroll_by(distance);
}

void pointer::release(vec2 place) {
    move(place);
    held_ = dragging_ = false;
    const node button = pressed_;
    set_pressed({});
    if (release_handler_) release_handler_();
    if (!button.tappable() || hit_test(root_, place) != button) return;
    const auto handler = button.data()->tap_handler;  // a copy, as it may destroy its own button
    handler();
}

void pointer::wheel(vec2 place, float distance) {
    if (held_) return;
    list_ = list_around(hit_test(root_, place));
    speed_ = 0;
    scroll_by(distance);
}

void pointer::update(seconds elapsed) {
    const float time = elapsed.count();
    if (dragging_ && time > 0) {
        speed_ = std::lerp(speed_, std::exchange(dragged_this_frame_, 0) / time, std::min(1.f, time * 20));
    } else if (coasting()) {
        speed_ *= std::pow(speed_left_after_a_second, time);
        const bool left_alone = list_.shown() && list_.scroll_content().anchored_position().y == scrolled_to_;
        if (!left_alone || std::abs(speed_) < slowest_coasting || !scroll_by(speed_ * time)) speed_ = 0;
    }
}

void pointer::set_pressed(node button) {
    if (button == pressed_) return;
    pressed_ = button;
    edit(root_);
}

bool pointer::scroll_by(float distance) {
    const node content = list_.scroll_content();
    if (!content) return false;
    float& offset = edit(content)->anchored_position.y;
    const float wanted = offset + distance;
    offset = scrolled_to_ = std::clamp(wanted, 0.f, std::max(0.f, content.size().y - list_.size().y));
    return offset == wanted;
}

}  // namespace we
