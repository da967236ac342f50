#pragma once

#include <optional>

#include "engine/node.h"
#include "engine/routine_scope.h"
#include "engine/tweener.h"

namespace we {

/// Behaviour attached to an object. Whoever builds the scene owns the component, and makes it before the stage begins.
class component : private visibility_watcher {
public:
    explicit component(node object);
    ~component() override;

    node object() const { return watched(); }
    bool enabled() const { return enabled_; }
    /// For the component, switching it off is the same as hiding its object.
    void set_enabled(bool enabled);

protected:
    /// Runs for every component, hidden or not, before any `on_show` or `on_start`.
    virtual void on_create() {}
    virtual void on_start() {}
    virtual void on_show() {}
    /// Its routines have ended by now.
    virtual void on_hide() {}
    /// Once a frame while it is shown.
    virtual void on_frame(seconds /*elapsed*/) {}
    /// For an `on_frame` that acts once enough time has gone by: how long until it does. None while only a frame
    /// that something else brings can make it act.
    virtual std::optional<seconds> due_in() const { return std::nullopt; }

    void start(routine sequence) { routines_.start(std::move(sequence)); }
    void start_ambient(routine sequence) { routines_.start_ambient(std::move(sequence)); }
    void stop_routines() { routines_.stop_all(); }

    tweener& tweens;

private:
    friend class stage;
    void visibility_changed() override;

    stage& stage_;
    routine_scope routines_;
    bool enabled_ = true;
    bool active_ = false;
};

/// The tweener of a living object's stage, for classes that animate without being components.
tweener& tweens_of(node object);
/// How wide the text of a living object's label is on one line, in ems, as its stage measures it.
float text_width_in_ems(node label);

}  // namespace we
