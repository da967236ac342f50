#include "engine/routine_scope.h"

#include "engine/node_data.h"
#include "engine/stage.h"

namespace we {

void routine_scope::launch(routine sequence, bool ambient) {
    const node owner = watched();  // the first step may destroy this scope
    if (!owner) return;
    const auto run = owner.data()->home->routines().adopt(std::move(sequence), ambient);
    std::erase_if(started_, [](const auto& earlier) { return earlier.expired(); });
    started_.push_back(run);
    run->step();
    if (!owner.shown()) run->stop();
}

void routine_scope::stop_all() {
    for (const auto& started : std::exchange(started_, {})) {
        if (const auto run = started.lock()) run->stop();
    }
}

void routine_scope::visibility_changed() {
    if (!watched().shown()) stop_all();
}

}  // namespace we
