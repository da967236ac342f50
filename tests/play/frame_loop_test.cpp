#include "app/frame_loop.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/running_game.h"
#include "engine/component.h"
#include "platform/fakes.h"
#include "platform/sqlite_store.h"
#include "platform/window_place.h"
#include "playtest/targets.h"
#include "support/deadline.h"
#include "support/environment.h"
#include "support/folders.h"

namespace we {
namespace {

using wall_clock = std::chrono::steady_clock;
using wall_seconds = std::chrono::duration<double>;

/// Far more than a loaded machine takes to wake and run a frame, far less than the sleep of a loop that oversleeps.
constexpr wall_seconds late{2.0};
/// A press that waits for anything else, such as the next timer, waits far longer.
constexpr wall_seconds slow_answer{1.0};

/// Calls its handler in each frame of the stage, after every other component's.
class each_frame final : public component {
public:
    each_frame(node object, std::function<void()> handler) : component(object), handler_(std::move(handler)) {
        set_enabled(true);  // made after the stage began
    }

private:
    void on_frame(seconds /*elapsed*/) override { handler_(); }

    std::function<void()> handler_;
};

/// Something that the game brings by itself or in answer to the test, which a frame finds has come.
struct awaited {
    std::string what;
    std::function<bool()> came;
    /// Done in the first frame at rest after the step before has come, such as a tap that the player makes.
    std::function<void()> bring = [] {};
};

/// Where a point of the world shows in the game's window of that size, in its points, as the window reads the mouse.
ivec2 window_point_of(vec2 world, ivec2 window_size) {
    const pixel_rect area = frame_place(window_size);
    const vec2 share{world.x / canvas_size.x + 0.5f, 0.5f - world.y / canvas_size.y};
    const vec2 place = vec2(area.min) + share * vec2(area.size());
    return {static_cast<int>(std::floor(place.x)), static_cast<int>(std::floor(place.y))};
}

/// The game's own loop in its real window, with no input but what the steps bring through the display, as a player
/// would. Its frames are watched from inside the game from its first frame until it rests after the last step: each
/// must come by the moment that the frame before it said the next one was due, the steps must come in order before
/// a deadline, and the loop must end at once after its last frame. The first fault ends the loop. The data folder
/// holds nothing yet, as for a new player.
struct real_loop : testing::Test {
    void SetUp() override {
        options.settings = folder.write("settings.json", R"({"all_packs_unlocked": true})");
        assets.emplace(options);
        store = open_sqlite_store(options.data_dir);
        screen.emplace(assets->pictures);
        game.emplace(options, *assets, platform_parts{*store, audio, http, machine}, 1);
    }

    /// Xdotool ends before the test does.
    void TearDown() override {
        const test::deadline limit("xdotool to end");
        actions.clear();
    }

    /// The shown object of that name that is drawn on top, or an empty handle.
    node find(std::string_view target) const {
        const auto objects = shown_objects(game->scene.root());
        const auto found = std::ranges::find_if(objects.rbegin(), objects.rend(),
                                                [&](node each) { return fits_target(each, target); });
        return found == objects.rend() ? node{} : *found;
    }

    bool can_tap(std::string_view target) const {
        const node button = find(target);
        return button && takes_tap(game->scene.root(), button);
    }

    /// Runs the command that `make` gives on a thread of its own, as the player acts beside the game, and notes
    /// when it has ended. One that fails is a fault.
    void beside_the_game(std::function<std::string()> make) {
        actions.emplace_back([this, make = std::move(make)] {
            const auto command = make();
            const bool done = std::system(command.c_str()) == 0;
            const std::scoped_lock noting(action_faults_lock);
            sent = wall_clock::now();
            if (done) return;
            action_faults.push_back("failed: " + command);
            screen->wake();
        });
    }

    /// A click, through the display, on the object drawn on top by that name, which the step's frame finds taking
    /// taps; then `then` until `answer` comes.
    awaited tap(std::string target, std::string then, std::function<bool()> answer) {
        return {std::move(then), std::move(answer), [this, target] {
                    const node button = find(target);
                    if (!button || !takes_tap(game->scene.root(), button)) {
                        faults.push_back(target + " takes no tap");
                        return;
                    }
                    beside_the_game([place = button.world_rect().center()] {
                        const ivec2 point = window_point_of(place, window_size());
                        return fmt::format("{} mousemove --window %1 --sync {} {} click 1", the_window, point.x,
                                           point.y);
                    });
                }};
    }

    /// Escape, pressed with the window focused; then `then` until `answer` comes.
    awaited press_escape(std::string then, std::function<bool()> answer) {
        return {std::move(then), std::move(answer), [this] {
                    beside_the_game(
                        [] { return fmt::format("{} windowfocus --sync %1 key --window 0 Escape", the_window); });
                }};
    }

    /// Read from the display.
    static ivec2 window_size() {
        const auto geometry = test::output_of(fmt::format("{} getwindowgeometry --shell %1", the_window));
        ivec2 size{0};
        const auto width = geometry.find("WIDTH=");
        if (width != std::string::npos) std::sscanf(geometry.c_str() + width, "WIDTH=%d HEIGHT=%d", &size.x, &size.y);
        return size;
    }

    static constexpr const char* the_window = "xdotool search --name '^Word Equations$'";

    /// The game's first frame as the game makes it, then its loop until the steps have come and the game rests,
    /// or one is overdue. Returns what went wrong: a frame that came late, the step that never came, or an end that
    /// waited.
    std::vector<std::string> run(std::vector<awaited> steps) {
        steps.push_back({"rest after " + steps.back().what, [] { return true; }});
        std::atomic<bool> given_up = false;
        std::optional<wall_clock::time_point> promised;
        std::optional<wall_clock::time_point> ended;
        std::size_t step = 0;
        bool brought = false;
        const auto begun = wall_clock::now();
        const auto at = [&](wall_clock::time_point moment) { return wall_seconds(moment - begun).count(); };
        const each_frame watch(game->scene.root().add_child("loop watch"), [&] {
            const auto now = wall_clock::now();
            if (promised && now - *promised > late) {
                faults.push_back(fmt::format("a frame due at {:.2f} s came at {:.2f} s, awaiting {}", at(*promised),
                                             at(now), steps[step].what));
            }
            {
                const std::scoped_lock taking(action_faults_lock);
                faults.insert(faults.end(), action_faults.begin(), action_faults.end());
                action_faults.clear();
            }
            // This frame draws nothing, and the loop sleeps after it until input or a timer.
            const bool resting = game->due_in() != 0s;
            while (step < steps.size()) {
                if (!brought) {
                    if (!resting) break;
                    brought = true;
                    steps[step].bring();
                }
                if (!steps[step].came()) break;
                ++step;
                brought = false;
            }
            if (given_up && step < steps.size()) faults.push_back(fmt::format("{} never came", steps[step].what));
            if (step == steps.size() || !faults.empty()) {
                ended = now;
                machine.quit();
            }
            const auto due = game->due_in();
            promised = due ? std::optional(now + std::chrono::duration_cast<wall_clock::duration>(*due)) : std::nullopt;
        });
        const test::deadline last_resort("the loop to end", test::generous_wait + test::generous_wait / 2);
        std::jthread give_up([&](const std::stop_token& stop) {
            std::mutex none;
            std::unique_lock lock(none);
            std::condition_variable_any().wait_for(lock, stop, test::generous_wait, [] { return false; });
            if (stop.stop_requested()) return;
            given_up = true;
            screen->wake();
        });
        game->frame(0s);
        screen->present(game->scene);
        run_frames(*game, *screen, machine, summons);
        const auto now = wall_clock::now();
        if (ended && now - *ended > late) {
            faults.push_back(
                fmt::format("the loop ended at {:.2f} s, after its last frame at {:.2f} s", at(now), at(*ended)));
        }
        return faults;
    }

    const test::virtual_display display;
    test::temporary_folder folder;
    launch_options options{.data_dir = folder.path() / "data", .assets = test::shipped_assets()};
    std::optional<checked_assets> assets;
    std::unique_ptr<preference_store> store;
    fake_audio audio;
    fake_http http;
    desktop_device machine{"store"};
    summons_listener summons{folder.path() / "data"};
    std::optional<window> screen;
    std::optional<running_game> game;
    std::vector<std::string> faults;
    /// The player's clicks and keys, each sent by a command on a thread of its own, and what went wrong with them.
    std::vector<std::jthread> actions;
    std::mutex action_faults_lock;
    std::vector<std::string> action_faults;
    /// When the last command beside the game ended.
    wall_clock::time_point sent;
};

TEST_F(real_loop, ends_the_splash_on_time_and_answers_a_press_at_rest_within_a_frame) {
    wall_clock::time_point answered;
    ASSERT_THAT(run({
                    {"the splash's end", [&] { return !game->context.screens.splash.shown(); }},
                    {"the main menu at rest", [&] { return game->scene.due_in() == std::nullopt; }},
                    press_escape("the exit popup",
                                 [&] {
                                     answered = wall_clock::now();
                                     return game->context.screens.exit.shown();
                                 }),
                }),
                testing::IsEmpty());
    const std::scoped_lock reading(action_faults_lock);
    const double answer = wall_seconds(answered - sent).count();
    EXPECT_LT(answer, slow_answer.count())
        << "the exit popup showed " << answer << " s after the window was sent Escape";
}

TEST_F(real_loop, shakes_a_level_s_hint_buttons_on_time) {
    for (const char* kind : {"topiced", "diverse", "normal", "photo", "icon", "picture", "clue"}) {
        game->services.keys.tutorial_not_completed(kind).set(false);
    }
    const auto& screens = game->context.screens;
    EXPECT_THAT(run({
                    {"the main menu", [&] { return !screens.splash.shown() && can_tap("play_button"); }},
                    tap("play_button", "the pack list", [&] { return screens.packs__.shown(); }),
                    tap("item 3", "the pack's play button", [&] { return can_tap("play"); }),
                    tap("play", "the level list", [&] { return screens.levels__.shown(); }),
                    tap("play", "the level", [&] { return can_tap("hint_button_add"); }),
                    {"the hint buttons' shake",
                     [&] {
                         const node button = find("hint_button_add");
                         return button && button.rotation() != 0;
                     }},
                }),
                testing::IsEmpty());
}

// The coins fly from the gift, land, and the panel closes once it has shown them for a moment in which nothing moves.
TEST_F(real_loop, closes_the_daily_gift_on_time_after_its_coins_have_landed) {
    game->services.keys.gift_in_first().set(false);  // not the first day, on which no gift is given
    auto& wallet = game->services.wallet;
    const int before = wallet.get_amount_of_player_coins();
    const auto& screens = game->context.screens;
    EXPECT_THAT(run({
                    {"the gift panel", [&] { return screens.gift_panel.shown() && can_tap("gift_2_btn"); }},
                    tap("gift_2_btn", "the gift's coins", [&] { return wallet.get_amount_of_player_coins() > before; }),
                    {"the gift panel's close", [&] { return !screens.gift_panel.shown(); }},
                }),
                testing::IsEmpty());
}

}  // namespace
}  // namespace we
