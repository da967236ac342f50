#pragma once

#include <vector>

#include "context/blocker.h"
#include "engine/node.h"
#include "engine/routine.h"

namespace we {

/// Swells the object to 1.1 and lets it settle again, in two steps of 0.2 s.
routine bounce(node object);
/// The bounce of a newly selected item, under `cover`.
routine be_selected_animation(blocker& cover, node item);

/// How a pack list or a level list arrives and leaves, in 0.4 s either way.
class list_transitions {
public:
    /// An object that rests where it stands when the transitions are made.
    struct slide {
        node object;
        vec2 way_out;  ///< from its resting place to off the screen; on an axis that is 0 it is left alone
    };

    /// The `controls` pop in and out while the `slides` move.
    list_transitions(std::vector<node> controls, const std::vector<slide>& slides);

    routine enter() const;
    /// Leaves the controls shrunk and the slides off the screen until the next `enter`.
    routine leave() const;

private:
    struct track {
        slide path;
        vec2 rest;
    };

    /// `outness` is 0 at rest and 1 off the screen.
    void move_slides(float outness, seconds duration) const;
    void scale_controls(float scale, seconds duration) const;

    std::vector<node> controls_;
    std::vector<track> tracks_;
};

}  // namespace we
