#pragma once

#include "engine/node.h"
#include "engine/routine.h"

// The small movements of a game screen. `rest` is the object's scale before and after, negative in a mirrored row.
namespace we {

/// To `peak` times its size and back, a step each way.
routine swell(node object, float peak, seconds step, vec2 rest = vec2{1});
/// From nothing to a little too large, and then to its size.
routine pop_up(node object, seconds step = 0.2s, vec2 rest = vec2{1});
/// Turns left, right and back.
routine wobble(node object, float degrees, seconds step);
/// Swells slowly while its position is punched. The routine ends at the peak; the rest runs out by itself.
routine jolt(node object, float peak, vec2 punch);

}  // namespace we
