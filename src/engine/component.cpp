/*
 * Ties a component to its object's stage and turns three conditions, that the stage has begun, the
 * component is enabled and its object is shown, into alternating `on_show` and `on_hide` calls.
 */
#include "engine/component.h"

#include <stdexcept>

#include "engine/node_data.h"
#include "engine/stage.h"

namespace we {
namespace {

// `data()` is null unless the object lives, so this throws before the dereference.
stage& stage_of(const node& object) {
    if (!object) throw std::logic_error("a component needs a living object");
    return *object.data()->home;
}

}  // namespace

tweener& tweens_of(node object) {
    return stage_of(object).tweens();
}

float text_width_in_ems(node label) {
    return stage_of(label).width_in_ems(label.text(), label.label_look().face);
}

component::component(node object)
    : visibility_watcher(object), tweens(tweens_of(object)), stage_(stage_of(object)), routines_(object) {
    stage_.components_.push_back(this);
}

component::~component() {
    std::erase(stage_.components_, this);
}

void component::set_enabled(bool enabled) {
    enabled_ = enabled;
    visibility_changed();
}

void component::visibility_changed() {
    const bool active = stage_.begun_ && enabled_ && object().shown();
    if (active == active_) return;
    // Stored before the hooks run, so a hook that calls `set_enabled` re-enters with the new
    // state: disabling inside `on_show` runs `on_hide` at once.
    active_ = active;
    if (active) {
        on_show();
    } else {
        stop_routines();
        on_hide();
    }
}

}  // namespace we
