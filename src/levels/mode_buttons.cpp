/*
 * Wires the buttons that lead on from a mode's list and pulses the unlocked ones. The leaderboard
 * button bounces and opens the leaderboard itself, while the other two hand a named action to the
 * navigation. Each showing resets the scales and starts the pulse routine, which reads the unlock
 * flags in the shared context.
 */
#include "levels/mode_buttons.h"

#include "services/game_services.h"
#include "widgets/list_transitions.h"

namespace we {

mode_buttons::mode_buttons(game_services& services, const mode_buttons_view& view)
    : component(view.screen), services_(services), view_(view) {
    view.leaderboard_button.on_tap([this] {
        start(bounce(view_.leaderboard_button));
        services_.leaderboards.show_leaderboard();
    });
    const auto bind = [&services](node button, const char* action) {
        button.on_tap([&services, button, action] { services.context.navigation->do_button(action, button); });
    };
    bind(view.classified_button, "classified");
    bind(view.daily_puzzle_button_2, "daily puzzle");
}

void mode_buttons::on_show() {
    // Hiding the list may have cut a pulse short.
    for (const node& button : {view_.leaderboard_button, view_.classified_button, view_.daily_puzzle_button_2}) {
        button.set_scale(1);
    }
    start_ambient(first_animation_for_daily_and_classified_buttons());
}

routine mode_buttons::first_animation_for_daily_and_classified_buttons() {
    const auto& context = services_.context;
    for (;;) {
        // Waits while neither flag is set. With both set, the buttons bounce in turn, not
        // together.
        co_await until{[&context] { return context.unlocked_message_classified || context.unlocked_message_daily; }};
        if (context.unlocked_message_classified) co_await bounce(view_.classified_button);
        if (context.unlocked_message_daily) co_await bounce(view_.daily_puzzle_button_2);
    }
}

}  // namespace we
