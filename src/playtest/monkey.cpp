#include <fmt/core.h>

#include <algorithm>

#include "playtest/machine.h"
#include "playtest/targets.h"

namespace we {
namespace {

constexpr int most_steps_back_to_the_menu = 30;

/// Every object with a handler is a candidate, covered or not: tapping what lies under a popup is part of the test.
node random_button(node root, random_source& random) {
    auto buttons = shown_objects(root);
    std::erase_if(buttons, [](node each) { return !each.tappable(); });
    if (buttons.empty()) return {};
    for (int attempt = 0; attempt < 12; ++attempt) {
        if (const node button = random.pick(buttons); takes_tap(root, button)) return button;
    }
    return random.pick(buttons);
}

vec2 random_place(random_source& random) {
    const float x = random.fraction();
    const float y = random.fraction();
    return (vec2{x, y} - 0.5f) * canvas_size;
}

void expect_one_screen(const driver& game, const screen_objects& screens) {
    if (std::ranges::count_if(screens.screen_layer.children(), &node::shown) == 1) return;
    throw play_error("exactly one screen should be showing, not: " + join(game.shown(), " "));
}

}  // namespace

void driver::random_action() {
    auto& random = machine_->random;
    const auto touch = [&](vec2 place) {
        if (hit_test(root(), place).name() != "exit_confirm_button") machine_->touch(place);
    };
    const auto* level = services().context.games.showing();
    const node right_move = level ? level->next_correct_tap() : node{};

    // Random taps alone would hardly ever finish a level.
    if (right_move && random.range(0, 100) < 65) return touch(right_move.world_rect().center());

    const int roll = random.range(0, 100);
    if (roll < 74) {
        touch(random_button(root(), random).world_rect().center());
    } else if (roll < 80) {
        touch(random_place(random));
    } else if (roll < 88) {
        scene().press_back_key();
    } else if (roll < 92) {
        const vec2 place = random_place(random);
        scene().input().wheel(place, static_cast<float>(random.range(-900, 900)));
    } else if (roll < 95) {
        machine_->run_frames(random.range(60, 240));
    } else {
        settle();
        expect_one_screen(*this, services().context.screens);
    }
}

void driver::monkey(int actions) {
    auto& random = machine_->random;
    for (int action = 0; action < actions; ++action) {
        try {
            random_action();
        } catch (const play_error& failure) {
            throw play_error(fmt::format("at action {}: {}", action + 1, failure.what()));
        }
        // Often the very next frame, so that animations get interrupted.
        machine_->run_frames(random.range(0, 3) == 0 ? 1 : random.range(2, 45));
    }
    return_to_menu();
}

void driver::return_to_menu() {
    for (int step = 0; step < most_steps_back_to_the_menu; ++step) {
        settle();
        expect_one_screen(*this, services().context.screens);
        if (shown() == std::vector<std::string>{"main_menu"}) return;
        back();
    }
    throw play_error("the back key does not lead to the main menu from: " + join(shown(), " "));
}

}  // namespace we
