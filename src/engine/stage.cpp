/*
 * Drives a scene frame by frame: the clock moves on, tweens, routines, pointer and components take
 * their turns, and layout settles what they changed. Changes and layout requests are kept as
 * flags, which `draw` and `lay_out` clear and `due_in` reads to tell how long the game may sleep.
 */
#include "engine/stage.h"

#include "base/text.h"
#include "engine/component.h"
#include "engine/node_data.h"

namespace we {
namespace {

// Parents come before children, so a child is arranged at the size its parent has just given it. A
// hidden object ends the descent, whatever lies below it.
void lay_out_below(node_data& object) {
    if (!object.visible) return;
    if (object.layout_enabled && object.arranged_at_size != object.size())
        node(object.shared_from_this()).lay_out_now();
    for (const auto& child : object.children) lay_out_below(*child);
}

}  // namespace

stage::stage() : root_(std::make_shared<node_data>(*this)) {
    root_.set_name("root").set_size(canvas_size);
}

// The body runs before any member is destroyed, so the tweener, scheduler and pointer still exist
// while the nodes go.
stage::~stage() {
    root_.destroy();
}

void stage::begin() {
    for (auto* each : components_) each->on_create();
    begun_ = true;
    for (auto* each : components_) each->visibility_changed();
    for (auto* each : components_) each->on_start();
}

void stage::update(seconds elapsed) {
    lay_out();  // for what a tap has built since the last frame
    routines_.advance(elapsed);
    // Ahead of the routines, so one that awaited a tween goes on with the property already at its
    // target.
    tweens_.update();
    routines_.begin_frame_steps();
    routines_.resume_due();
    pointer_.update(elapsed);
    for (auto* each : components_) {
        if (each->active_) each->on_frame(elapsed);
    }
    routines_.end_frame_steps();
    tweens_.update();  // the first step of what the frame started
    lay_out();
}

bool stage::busy() const {
    return routines_.busy() || tweens_.busy() || pointer_.coasting();
}

std::optional<seconds> stage::due_in() const {
    if (changed_ || layout_requested_ || !tweens_.empty() || pointer_.coasting()) return 0s;
    const double now = routines_.now();
    std::optional<seconds> soonest;
    if (const auto due = routines_.next_due()) soonest = seconds(static_cast<float>(*due - now));
    for (const auto* each : components_) {
        if (!each->active_) continue;
        if (const auto in = each->due_in()) {
            // An overdue timer counts as zero, not as a negative wait.
            const seconds left = std::max(*in, seconds::zero());
            soonest = std::min(soonest.value_or(left), left);
        }
    }
    return soonest;
}

float stage::width_in_ems(std::string_view text, font face) const {
    constexpr float guessed_letter = 0.75f;
    if (measure_) return measure_(text, face);
    return guessed_letter * static_cast<float>(code_point_count(text));
}

void stage::press_back_key() const {
    if (back_handler_) back_handler_();
}

draw_list stage::draw() {
    lay_out();
    changed_ = false;
    return make_draw_list(root_, pointer_.pressed());
}

void stage::lay_out() {
    if (!layout_requested_) return;
    lay_out_below(*root_.data());
    // Cleared after the walk, so requests raised by the arranging itself do not cause another
    // pass.
    layout_requested_ = false;
}

}  // namespace we
