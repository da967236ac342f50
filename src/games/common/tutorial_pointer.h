#pragma once

#include "engine/routine_scope.h"

namespace we {

/// A pulsing copy that lies over the part to tap, and lets the tap through.
class tutorial_pointer {
public:
    /// The copy becomes a child of `layer`, which lies exactly over the parts' container.
    explicit tutorial_pointer(node layer) : layer_(layer), routines_(layer) {}

    /// At nothing, for an empty handle.
    void point_at(node part, bool green);

private:
    node layer_;
    routine_scope routines_;
};

}  // namespace we
