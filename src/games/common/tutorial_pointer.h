#pragma once

#include <optional>

#include "engine/routine_scope.h"

namespace we {

constexpr color pointer_green = rgb(0x7BE8A5);
constexpr color pointer_magenta = rgb(0xE05AC8);

/// A pulsing copy, with a pointing hand, that lies over the part to tap, and lets the tap through.
class tutorial_pointer {
public:
    /// The copy becomes a child of `layer`, which lies exactly over the parts' container.
    explicit tutorial_pointer(node layer) : layer_(layer), routines_(layer) {}

    /// At nothing, for an empty handle. Without a tint the copy keeps the part's colour. The hand points the way
    /// of the reading, mirrored from the right. Returns the copy.
    node point_at(node part, std::optional<color> tint, bool rtl);
    void clear();
    bool showing() const { return layer_.child_count() > 0; }

private:
    node layer_;
    routine_scope routines_;
};

}  // namespace we
