/*
 * Builds short movements as coroutines that await one tween after another. Tweens that are not
 * awaited run on after the routine has ended.
 */
#include "games/common/animations.h"

#include "engine/component.h"

namespace we {

routine swell(node object, float peak, seconds step, vec2 rest) {
    auto& tweens = tweens_of(object);
    // Scaling `rest` keeps its sign: -1 with a peak of 1.1 swells to -1.1, still mirrored.
    const vec2 swollen = rest * peak;
    co_await tweens.scale(object, swollen, step);
    co_await tweens.scale(object, rest, step);
}

routine pop_up(node object, seconds step, vec2 rest) {
    object.set_scale(0);
    co_await swell(object, 1.1f, step, rest);
}

routine wobble(node object, float degrees, seconds step) {
    auto& tweens = tweens_of(object);
    co_await tweens.rotate(object, degrees, step);
    co_await tweens.rotate(object, -degrees, step);
    co_await tweens.rotate(object, 0, step);
}

routine jolt(node object, float peak, vec2 punch) {
    auto& tweens = tweens_of(object);
    tweens.punch_position(object, punch, 1s);
    co_await tweens.scale(object, peak, 0.5s);
    // Not awaited, so a caller may start the next movement from the peak.
    tweens.scale(object, 1, 0.5s);
}

}  // namespace we
