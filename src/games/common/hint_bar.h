#pragma once

#include <optional>
#include <vector>

#include "engine/routine_scope.h"

namespace we {

struct game_services;

/// A screen with one equation has only the first two.
struct hint_buttons {
    node hint_button_add;
    node hint_button_remove;
    node hint_button_pass;
    node hint_button_change;
};

/// Whether the buttons call for attention after that many seconds of play without progress.
bool shake_is_due(float shake_hints_time, float time_for_first_shaking, float time_between_shaking);
/// How many more seconds of play until they do; none if they never do.
std::optional<float> time_to_shake(float shake_hints_time, float time_for_first_shaking, float time_between_shaking);

/// How the hint buttons appear, and how they shake while the player is stuck. The screen binds their taps.
class hint_bar {
public:
    /// The opacity of a button that has nothing to do.
    static constexpr float dimmed = 0.5f;

    hint_bar(game_services& services, node screen, hint_buttons buttons);

    /// Pops the buttons in and starts the clock. `remove_count` goes on the remove button.
    void open(int remove_count);
    void set_visible(bool visible) const;
    /// Dims the change button while it has nothing to do.
    void set_change_available(bool available);
    /// Dims the add button once the row is solved.
    void set_add_available(bool available) const;
    /// Dims the remove button once no wrong part is left.
    void set_remove_available(bool available) const;

    /// Once a frame.
    void tick(seconds elapsed);
    /// How long until a tick shakes the buttons.
    std::optional<seconds> due_in() const;
    /// After a hint or a solved row.
    void restart_clock() { shake_hints_time_ = 0; }

    /// The clock stands still while this is off.
    bool is_playing = false;

private:
    std::vector<node> present_buttons() const;
    routine do_punch_rotation_hints();

    game_services& services_;
    hint_buttons buttons_;
    routine_scope routines_;
    float shake_hints_time_ = 0;
    bool in_shaking_ = false;
    bool change_available_ = false;
};

}  // namespace we
