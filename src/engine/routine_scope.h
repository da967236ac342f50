#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/routine.h"
#include "engine/visibility_watcher.h"

namespace we {

/// Owns routines on behalf of an object. They end when the object is hidden or destroyed, or the scope is; a step
/// that is running then still completes. Ending destroys a routine's locals, so its guards let go.
class routine_scope : private visibility_watcher {
public:
    explicit routine_scope(node owner) : visibility_watcher(owner) {}
    ~routine_scope() override { stop_all(); }

    /// Runs it at once up to its first wait. If the owner is hidden, it ends there.
    void start(routine sequence) { launch(std::move(sequence), false); }
    /// The same for what goes on by itself: tickers, idle shakes, looping pointers. Neither it nor its tweens
    /// keep the stage busy, but a routine that it starts does.
    void start_ambient(routine sequence) { launch(std::move(sequence), true); }
    void stop_all();

private:
    void launch(routine sequence, bool ambient);
    void visibility_changed() override;

    std::vector<std::weak_ptr<running_routine>> started_;
};

}  // namespace we
