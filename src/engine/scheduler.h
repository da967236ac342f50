#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/routine.h"

namespace we {

class scheduler;

/// A started routine together with the routines that it is awaiting.
struct running_routine {
    running_routine(scheduler& clock, routine sequence, bool is_ambient);

    /// Ends it now or, if it is in the middle of a step, when that step is over.
    void stop();
    bool over() const { return !outermost.frame_; }
    void step();
    /// Whether its wait is over in this frame.
    bool due() const;

    scheduler& clock;
    routine outermost;
    std::coroutine_handle<> waiting;
    double wake_time = 0;
    std::function<bool()> awaited;  ///< while it waits `until` something holds
    unsigned long long asleep_since_frame = 0;
    bool ambient;
    bool stepping = false;
    bool stopped = false;
};

/// Game time, and the routines that wait on it.
class scheduler {
public:
    double now() const { return now_; }
    /// When what starts now is taken to have started. A step of a frame, run as the frame comes, stands for a moment
    /// since the frame before, so what it starts to move has moved by a frame when this frame shows; anything else
    /// starts now.
    double start_of_step() const { return in_frame_step_ ? last_frame_ : now_; }
    /// Whether `moment` has come, allowing for the rounding of frame times.
    bool reached(double moment) const { return now_ >= moment - 1e-4; }
    /// Whether an ambient routine is in the middle of a step.
    bool in_ambient_step() const { return in_ambient_step_; }
    bool busy() const;
    /// The earliest moment at which a routine is due to go on: now for one that waits for the next frame or whose
    /// condition holds. None while every routine waits on a condition that does not hold, or none runs.
    std::optional<double> next_due() const;

    /// Takes a routine on without running it.
    std::shared_ptr<running_routine> adopt(routine sequence, bool ambient);
    void advance(seconds elapsed);
    /// Between these, the routines and handlers of a frame take their steps.
    void begin_frame_steps() { in_frame_step_ = true; }
    void end_frame_steps() { in_frame_step_ = false; }
    /// Steps the routines whose wait is over, oldest first.
    void resume_due();

private:
    friend struct running_routine;
    friend struct pause;
    friend struct until;

    std::vector<std::shared_ptr<running_routine>> running_;
    double now_ = 0;
    double last_frame_ = 0;
    bool in_frame_step_ = false;
    unsigned long long frame_ = 0;
    bool in_ambient_step_ = false;
};

}  // namespace we
