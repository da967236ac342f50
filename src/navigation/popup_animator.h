#pragma once

#include <map>
#include <string>

#include "engine/routine.h"
#include "engine/tweener.h"

namespace we {

/// How popups come and go and how buttons answer a press. Of two animations on one popup the later one wins, so a
/// popup that is reopened while it closes stays open.
class popup_animator {
public:
    static constexpr seconds half_pop = 0.25s;
    static constexpr seconds quick_pulse = 0.2s;
    static constexpr seconds slow_pulse = 0.5s;
    static constexpr float swollen = 1.1f;

    explicit popup_animator(tweener& tweens) : tweens_(tweens) {}

    routine pop_in(node popup);
    /// Ends with the popup hidden.
    routine pop_out(node popup);
    /// Lasts two steps.
    routine pulse(node button, seconds step = quick_pulse);

private:
    tweener& tweens_;
    std::map<std::string, unsigned> turns_;  ///< by the popup's name: how many animations it has begun
};

}  // namespace we
