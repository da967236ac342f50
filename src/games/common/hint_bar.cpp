/*
 * Shakes the hint buttons on a clock that counts seconds of play. A tick advances the clock and
 * asks shake_is_due() whether it stands inside a short window of the current period; due_in()
 * reads the same clock and remote settings through time_to_shake(), so both functions must keep to
 * the same window. While a shake runs, in_shaking_ holds back the next one and due_in() has no
 * answer.
 */
#include "games/common/hint_bar.h"

#include <cmath>

#include "games/common/animations.h"
#include "services/game_services.h"

namespace we {

namespace {

// In seconds. A single tick longer than this can jump over the window, and the shake then waits
// for the next period.
constexpr float shake_window = 0.2f;

}  // namespace

bool shake_is_due(float shake_hints_time, float time_for_first_shaking, float time_between_shaking) {
    if (time_between_shaking == 0) return false;
    // With a first shake at 5 and a period of 12, a clock of 29.1 leaves 5.1, which lies between 5
    // and 5.2, so a shake is due.
    const float in_period = std::fmod(shake_hints_time, time_between_shaking);
    return in_period > time_for_first_shaking && in_period < time_for_first_shaking + shake_window;
}

std::optional<float> time_to_shake(float shake_hints_time, float time_for_first_shaking, float time_between_shaking) {
    // The remainder runs from zero up to, but not including, the period, so a window that lies
    // wholly outside that range is never entered.
    if (time_between_shaking == 0 || time_for_first_shaking + shake_window <= 0 ||
        time_for_first_shaking >= time_between_shaking) {
        return std::nullopt;
    }
    if (shake_is_due(shake_hints_time, time_for_first_shaking, time_between_shaking)) return 0.f;
    const float in_period = std::fmod(shake_hints_time, time_between_shaking);
    const float to_first = time_for_first_shaking - in_period;
    // With 5 and 12 again, a clock of 3 gives 2. A clock of 8 gives -3, so the period is added: 9
    // more seconds lead to 17, whose remainder is 5.
    return to_first >= 0 ? to_first : to_first + time_between_shaking;
}

hint_bar::hint_bar(game_services& services, node screen, hint_buttons buttons)
    : services_(services), buttons_(buttons), routines_(screen) {}

void hint_bar::open(int remove_count) {
    buttons_.hint_button_remove.child("Text").set_text(
        services_.language.fill_in(services_.language.text().text_for_remove_hint_button, {remove_count}));
    for (const node& button : present_buttons()) routines_.start(pop_up(button.set_rotation(0).show()));
    restart_clock();
    is_playing = true;
    // A shake that was cut off before its last line would leave this set and block every later
    // one.
    in_shaking_ = false;
}

void hint_bar::set_visible(bool visible) const {
    for (const node& button : present_buttons()) button.set_visible(visible);
}

void hint_bar::set_change_available(bool available) {
    change_available_ = available;
    buttons_.hint_button_change.set_opacity(available ? 1 : dimmed);
}

void hint_bar::tick(seconds elapsed) {
    if (is_playing) shake_hints_time_ += elapsed.count();
    const auto& remote = services_.remote;
    // A paused clock may stand inside the window: it must not shake the buttons behind a dialog again and again.
    if (!is_playing || in_shaking_ ||
        !shake_is_due(shake_hints_time_, remote.time_for_first_shaking, remote.time_between_shaking)) {
        return;
    }
    routines_.start_ambient(do_punch_rotation_hints());
    if (change_available_) routines_.start_ambient(jolt(buttons_.hint_button_change, 1.2f, {6, 24}));
}

std::optional<seconds> hint_bar::due_in() const {
    if (!is_playing || in_shaking_) return std::nullopt;
    const auto& remote = services_.remote;
    const auto left = time_to_shake(shake_hints_time_, remote.time_for_first_shaking, remote.time_between_shaking);
    if (!left) return std::nullopt;
    return seconds(*left);
}

void hint_bar::set_add_available(bool available) const {
    buttons_.hint_button_add.set_opacity(available ? 1 : dimmed);
}

void hint_bar::set_remove_available(bool available) const {
    buttons_.hint_button_remove.set_opacity(available ? 1 : dimmed);
}

std::vector<node> hint_bar::present_buttons() const {
    std::vector<node> buttons{buttons_.hint_button_add, buttons_.hint_button_remove, buttons_.hint_button_pass,
                              buttons_.hint_button_change};
    // A button that the screen lacks is a default node; dropping it here spares the callers a
    // check.
    std::erase(buttons, node{});
    return buttons;
}

routine hint_bar::do_punch_rotation_hints() {
    const node partner = buttons_.hint_button_pass ? buttons_.hint_button_pass : buttons_.hint_button_remove;
    in_shaking_ = true;
    for (int round = 0; round < 3; ++round) {
        // Only the add button's wobble is awaited, so the two turn at the same time in opposite
        // directions, and each round lasts as long as that wobble.
        routines_.start_ambient(wobble(partner, -10, 0.1s));
        co_await wobble(buttons_.hint_button_add, 10, 0.1s);
    }
    in_shaking_ = false;
}

}  // namespace we
