#include "app/frame_loop.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "app/running_game.h"
#include "engine/component.h"
#include "platform/fakes.h"
#include "platform/sqlite_store.h"
#include "playtest/targets.h"
#include "support/deadline.h"
#include "support/environment.h"
#include "support/folders.h"

namespace we {
namespace {

using wall_clock = std::chrono::steady_clock;
using wall_seconds = std::chrono::duration<double>;

constexpr seconds frame_time{1.f / 60};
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
    const char* what;
    std::function<bool()> came;
    /// Done in the frame before the one that waits for it.
    std::function<void()> bring = [] {};
};

/// The game's own loop in its real window, with no input but what a step brings. Its frames are watched from inside
/// the game: each must come by the moment that the frame before it said the next one was due, and the steps must
/// come in order, before a deadline. The first fault ends the loop. The data folder holds nothing yet, as for a new
/// player.
struct real_loop : testing::Test {
    void SetUp() override {
        options.settings = folder.write("settings.json", R"({"all_packs_unlocked": true})");
        assets.emplace(options);
        store = open_sqlite_store(options.data_dir);
        screen.emplace(assets->pictures);
        game.emplace(options, *assets, platform_parts{*store, audio, http, machine}, 1);
    }

    /// The shown object of that name that is drawn on top, or an empty handle.
    node find(std::string_view target) const {
        const auto objects = shown_objects(game->scene.root());
        const auto found = std::ranges::find_if(objects.rbegin(), objects.rend(),
                                                [&](node each) { return fits_target(each, target); });
        return found == objects.rend() ? node{} : *found;
    }

    /// Until nothing but its timers is due, on a clock of the test's, before the loop takes over.
    void settle() {
        for (int frame = 0; frame < 1200 && (game->scene.busy() || game->context.cover.raised()); ++frame) {
            game->frame(frame_time);
        }
    }

    /// A tap through hit-testing and one frame, on the test's clock.
    void tap(std::string_view target) {
        const node button = find(target);
        ASSERT_TRUE(button && takes_tap(game->scene.root(), button)) << target;
        const vec2 place = button.world_rect().center();
        game->scene.input().press(place);
        game->scene.input().release(place);
        game->frame(frame_time);
    }

    /// Taps each in turn once the game has settled, and settles.
    void press(std::initializer_list<std::string_view> targets) {
        for (const auto target : targets) {
            settle();
            tap(target);
        }
        settle();
    }

    /// The game's first frame as the game makes it, then its loop until the steps have come or one is overdue.
    /// Returns what went wrong: a frame that came late, or the step that never came.
    std::vector<std::string> run(std::vector<awaited> steps) {
        std::vector<std::string> faults;
        std::atomic<bool> given_up = false;
        std::optional<wall_clock::time_point> promised;
        std::size_t step = 0;
        const auto begun = wall_clock::now();
        const auto at = [&](wall_clock::time_point moment) { return wall_seconds(moment - begun).count(); };
        const each_frame watch(game->scene.root().add_child("loop watch"), [&] {
            const auto now = wall_clock::now();
            if (promised && now - *promised > late) {
                faults.push_back(fmt::format("a frame due at {:.2f} s came at {:.2f} s, awaiting {}", at(*promised),
                                             at(now), steps[step].what));
            }
            while (step < steps.size() && steps[step].came()) {
                if (++step < steps.size()) steps[step].bring();
            }
            if (given_up && step < steps.size()) faults.push_back(fmt::format("{} never came", steps[step].what));
            if (step == steps.size() || !faults.empty()) machine.quit();
            const auto due = game->scene.due_in();
            promised = due ? std::optional(now + std::chrono::duration_cast<wall_clock::duration>(*due)) : std::nullopt;
        });
        steps.front().bring();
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
        return faults;
    }

    /// Presses Escape from another thread, as the player would, and notes when the window has been sent it.
    void press_escape() {
        helper = std::jthread([this] {
            std::system("xdotool search --name 'Word Equations' windowfocus --sync %1 key --window 0 Escape");
            escape_sent = wall_clock::now();
        });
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
    std::jthread helper;
    std::atomic<wall_clock::time_point> escape_sent{};
};

TEST_F(real_loop, ends_the_splash_on_time_and_answers_a_press_at_rest_within_a_frame) {
    wall_clock::time_point answered;
    const auto faults = run({
        {"the splash's end", [&] { return !game->context.screens.splash.shown(); }},
        {"the main menu at rest", [&] { return game->scene.due_in() == std::nullopt; }},
        {"the exit popup, at Escape",
         [&] {
             answered = wall_clock::now();
             return game->context.screens.exit.shown();
         },
         [&] { press_escape(); }},
    });
    ASSERT_THAT(faults, testing::IsEmpty());
    {
        const test::deadline limit("xdotool to send Escape");
        helper.join();
    }
    const double answer = wall_seconds(answered - escape_sent.load()).count();
    EXPECT_LT(answer, slow_answer.count())
        << "the exit popup showed " << answer << " s after the window was sent Escape";
}

TEST_F(real_loop, shakes_a_level_s_hint_buttons_on_time) {
    for (const char* kind : {"topiced", "diverse", "normal", "photo", "icon", "picture", "clue"}) {
        game->services.keys.tutorial_not_completed(kind).set(false);
    }
    press({"play_button", "item 3", "play", "play"});
    const auto shaken = [&] {
        const node button = find("hint_button_add");
        return button && button.rotation() != 0;
    };
    ASSERT_FALSE(shaken());
    EXPECT_THAT(run({{"the hint buttons' shake", shaken}}), testing::IsEmpty());
}

// The coins fly from the gift, land, and the panel closes once it has shown them for a moment in which nothing moves.
TEST_F(real_loop, closes_the_daily_gift_on_time_after_its_coins_have_landed) {
    game->services.keys.gift_in_first().set(false);  // not the first day, on which no gift is given
    settle();
    ASSERT_TRUE(game->context.screens.gift_panel.shown());
    auto& wallet = game->services.wallet;
    const int before = wallet.get_amount_of_player_coins();
    tap("gift_2_btn");
    const auto faults = run({
        {"the gift's coins", [&] { return wallet.get_amount_of_player_coins() > before; }},
        {"the gift panel's close", [&] { return !game->context.screens.gift_panel.shown(); }},
    });
    EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace
}  // namespace we
