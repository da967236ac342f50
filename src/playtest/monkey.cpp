/*
 * Plays the game by chance and checks its screens whenever it comes to rest. An action either
 * makes the level's next right move, more often at a high skill, or rolls for a tap, a drag, the
 * back key, the wheel, a wait or a check. The chances are drawn from the machine's one random
 * source, so adding or reordering a draw changes the rest of a run. A fault is thrown as a
 * play_error, gains the number of its action and ends the run. A run that gets through its actions
 * must still find its way back to the menu.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "playtest/machine.h"
#include "playtest/targets.h"

namespace we {
namespace {

constexpr int most_steps_back_to_the_menu = 30;

/// Left to even chances, the monkey would spend its time in the shops and never get far into the game.
int appeal_of(node button) {
    constexpr std::string_view ways_onward[] = {"play", "play_button", "modes_button", "word_equation_button"};
    const auto& name = button.name();
    // Weights, not percentages: a button of 40 is drawn ten times as often as a plain one of 4.
    if (std::ranges::count(ways_onward, name) > 0 || button.outlined()) return 40;
    if (name == "close" || name.starts_with("hint_button") || name.starts_with("daily_puzzle")) return 12;
    return button.parent().name() == "top_bar" ? 1 : 4;
}

/// Now and then a covered one: tapping what lies under a popup is part of the test.
node random_button(node root, random_source& random) {
    std::vector<node> lots;
    for (const node& each : shown_objects(root)) {
        // A button goes in once per point of appeal, which makes an even pick a weighted one:
        // beside two buttons of 4, one of 40 comes up 40 times in 48.
        if (each.tappable()) lots.insert(lots.end(), appeal_of(each), each);
    }
    const bool may_be_covered = random.range(0, 10) == 0;
    while (!lots.empty()) {
        const node button = random.pick(lots);
        if (may_be_covered || takes_tap(root, button)) return button;
        std::erase(lots, button);
    }
    return {};
}

vec2 random_place(random_source& random) {
    // Two statements, because the arguments of one call may be evaluated in either order, and the
    // same draws could then give another place.
    const float x = random.fraction();
    const float y = random.fraction();
    return (vec2{x, y} - 0.5f) * canvas_size;
}

/// Often none or one, so that inputs share a frame and animations get interrupted.
int frames_between_actions(random_source& random) {
    return random.range(0, 3) == 0 ? random.range(0, 2) : random.range(2, 45);
}

bool is_in_place(node object) {
    // Compared exactly, so an animation has to end on just these values: an opacity of 0.999 is
    // halfway.
    return object.local_position() == vec2{0} && object.scale() == vec2{1} && object.opacity() == 1;
}

/// The items of a list may be scrolled out of sight; any other button that can be seen is whole and on the canvas.
node misplaced_button(node object) {
    if (!object.visible() || object.opacity() == 0) return {};
    const bool whole = std::abs(object.scale().x) > 0.5f;
    if (object.tappable() && !(whole && canvas_rect().contains(object.world_rect().center()))) return object;
    // Comes after the object's own check, so a tappable scroll area is still checked and just what
    // lies in it is spared.
    if (object.scroll_content()) return {};
    for (const node& child : object.children()) {
        if (const node found = misplaced_button(child)) return found;
    }
    return {};
}

bool is_blank(node screen) {
    return std::ranges::none_of(shown_objects(screen), [](node each) {
        return (!each.text().empty() || each.shown_picture()) && seen_opacity(each) > 0 &&
               canvas_rect().contains(each.world_rect().center());
    });
}

}  // namespace

void driver::come_to_rest() {
    settle();
    const auto expect = [&](bool holds, std::string_view fault) {
        if (!holds) throw play_error(fmt::format("{} on: {}", fault, join(shown(), " ")));
    };
    const auto& screens = services().context.screens;
    expect(std::ranges::count_if(screens.screen_layer.children(), &node::shown) == 1, "not exactly one screen shows");
    const auto* list = services().context.lists.showing_level_list();
    // A list without levels may have nothing to show, so the check for blankness leaves out its
    // screen and no other.
    const node empty_list = list && list->levels_count() == 0 ? list->screen() : node{};
    for (const node& layer : {screens.screen_layer, screens.popup_layer}) {
        for (const node& each : layer.children()) {
            if (!each.shown()) continue;
            expect(is_in_place(each), each.name() + " has stopped halfway");
            expect(each == empty_list || !is_blank(each), each.name() + " is blank");
            const node button = misplaced_button(each);
            expect(!button, button.path() + " is out of place");
        }
    }
}

void driver::random_action(int skill) {
    auto& random = machine_->random;
    auto& finger = scene().input();
    const auto press = [&](vec2 place) {
        // Right moves and random taps all press through here, so none lands on the button that
        // confirms leaving the game.
        if (hit_test(root(), place).name() != "exit_confirm_button") finger.press(place);
    };
    const auto touch = [&](vec2 place) {
        press(place);
        finger.release(place);
    };

    // Random taps alone would hardly ever finish a level.
    if (random.range(0, 100) < skill) {
        if (services().context.cover.raised()) come_to_rest();
        const auto* level = services().context.games.showing();
        const node right_move = level ? level->next_correct_tap() : node{};
        // With no right move, or one that something covers, control falls through to a random
        // action.
        if (right_move && takes_tap(root(), right_move)) return touch(right_move.world_rect().center());
    }
    // An action's share is its bound less the one before: 72 in a hundred tap a button, 77 - 72 =
    // 5 tap any place, 4 drag or hold, and the 8 from 92 on check.
    const int roll = random.range(0, 100);
    if (roll < 72) {
        touch(random_button(root(), random).world_rect().center());
    } else if (roll < 77) {
        touch(random_place(random));
    } else if (roll < 81) {
        // A long press or a drag, during which the screen may change.
        const vec2 place = random_button(root(), random).world_rect().center();
        const vec2 end = random.range(0, 2) == 0 ? place : random_place(random);
        press(place);
        finger.move(end);
        if (random.range(0, 4) == 0) scene().press_back_key();
        machine_->run_frames(frames_between_actions(random));
        finger.release(end);
    } else if (roll < 86) {
        scene().press_back_key();
    } else if (roll < 89) {
        const vec2 place = random_place(random);
        finger.wheel(place, static_cast<float>(random.range(-900, 900)));
    } else if (roll < 92) {
        machine_->run_frames(random.range(60, 240));
    } else {
        come_to_rest();
    }
}

void driver::monkey(int actions) {
    constexpr int actions_at_one_skill = 100;
    auto& random = machine_->random;
    int skill = 0;
    for (int action = 0; action < actions; ++action) {
        if (action % actions_at_one_skill == 0) skill = random.range(20, 100);
        try {
            random_action(skill);
            machine_->run_frames(frames_between_actions(random));
        } catch (const play_error& failure) {
            throw play_error(fmt::format("at action {}: {}", action + 1, failure.what()));
        }
    }
    return_to_menu();
}

void driver::return_to_menu() {
    for (int step = 0; step < most_steps_back_to_the_menu; ++step) {
        come_to_rest();
        // A popup over the menu adds its name, so the back key is pressed again until the menu
        // stands alone.
        if (shown() == std::vector<std::string>{"main_menu"}) return;
        back();
    }
    throw play_error("the back key does not lead to the main menu from: " + join(shown(), " "));
}

}  // namespace we
