#pragma once

#include <functional>
#include <vector>

#include "engine/node.h"
#include "engine/routine.h"

namespace we {

class scheduler;
enum class tweened : int;

/// Eased changes over time. A tween outlives routines and hiding, ends exactly on its target, and on one property of
/// one object the newest tween or plain write wins. Each call returns a pause as long as the tween, to await or drop.
class tweener {
public:
    explicit tweener(const scheduler& clock) : clock_(clock) {}

    // To a place in the world.
    pause move(node object, vec2 to, seconds duration);
    pause move_x(node object, float to, seconds duration);
    pause move_y(node object, float to, seconds duration);
    // To a local position.
    pause move_local(node object, vec2 to, seconds duration);
    pause move_local_x(node object, float to, seconds duration);
    pause move_local_y(node object, float to, seconds duration);

    pause scale(node object, vec2 to, seconds duration);
    pause scale(node object, float to, seconds duration) { return scale(object, vec2{to}, duration); }
    /// By the shortest way.
    pause rotate(node object, float degrees, seconds duration);
    pause fade(node object, float opacity, seconds duration);

    // A punch swings `swings` times and dies away. It changes only how the object is drawn, so it always ends where
    // the object is and never disturbs a move.
    pause punch_position(node object, vec2 offset, seconds duration, int swings = 5);
    pause punch_rotation(node object, float degrees, seconds duration, int swings = 5);

    /// Stops the object's tweens where they are.
    void kill(node object);
    bool running(node object) const;

    void update();
    /// Whether any tween runs that no ambient routine started.
    bool busy() const;
    bool empty() const { return tweens_.empty(); }

private:
    /// Sets the property for a progress from 0 to 1.
    using step = std::function<void(node_data&, float)>;
    struct tween {
        node object;
        tweened property;
        unsigned write;  ///< the property's write count when the tween took it over
        double start;
        seconds duration;
        bool ambient;
        step apply;

        bool superseded() const;
    };

    pause add(node object, tweened property, seconds duration, step apply);
    pause move_along(node object, int axis, bool in_world, float to, seconds duration);

    const scheduler& clock_;
    std::vector<tween> tweens_;
};

}  // namespace we
