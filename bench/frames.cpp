#include <fmt/core.h>
#include <unistd.h>

#include "engine/stage.h"
#include "measurements.h"
#include "platform/window_place.h"
#include "process.h"
#include "report.h"
#include "support/folders.h"
#include "support/read_back.h"
#include "windowed_game.h"

namespace we::bench {
namespace {

constexpr double frame_goal_ms = 8;

void open_popups(windowed_game& game) {
    game->settle();
    for (const char* button : {"modes_button", "language_button", "rate_button_menu", "credits_button", "shop_button_1",
                               "gem_shop_button_1"}) {
        game.press({button, "close"});
    }
}

void choose_theme(windowed_game& game) {
    game.press({"theme_button", "lagoon", "sunset", "candy", "winter", "meadow", "ok_btn"});
}

void browse_lists(windowed_game& game) {
    constexpr float drag_per_frame = 40;
    constexpr int frames_per_drag = 30;
    for (const char* mode : {"others_button", "a_clue_photo_levels_button", "master_levels_button", "series_button"}) {
        game.press({"modes_button", mode});
        for (const float direction : {1.f, -1.f}) {
            for (int frame = 0; frame < frames_per_drag; ++frame) game->scroll(direction * drag_per_frame);
        }
        game->return_to_menu();
    }
}

/// With the rewards and their flights of coins.
void play_levels(windowed_game& game, int count) {
    for (int level = 0; level < count; ++level) {
        game->solve();
        game.press({"claim_level_s_reward_button"});
    }
    game->return_to_menu();
}

void play_equations(windowed_game& game) {
    game.press({"play_button", "item 1", "play", "play"});
    play_levels(game, 4);
}

void play_tiles(windowed_game& game) {
    game.press({"modes_button", "word_equation_button", "tile_puzz_button", "item 1", "play"});
    play_levels(game, 4);
}

void play_photos(windowed_game& game) {
    game.press({"modes_button", "a_clue_photo_levels_button", "play"});
    play_levels(game, 3);
}

void play_single_equations(windowed_game& game) {
    game.press({"modes_button", "pro_levels_button", "play"});
    game->solve();
    game->return_to_menu();
    game.press({"modes_button", "game_types_button", "play_six_picture", "play"});
    game->solve();
    game->return_to_menu();
}

void choose_farsi(windowed_game& game) {
    game.press({"language_button", "farsi", "select_language", "play_button", "item 1"});
    game->return_to_menu();
}

struct activity {
    const char* name;
    void (*play)(windowed_game&);
};

/// One after another in one game, so that every picture is painted when a player would first see it.
constexpr activity activities[] = {
    {"splash and popups", open_popups},
    {"scrolling lists", browse_lists},
    {"equation levels", play_equations},
    {"tile levels", play_tiles},
    {"pro and six-picture levels", play_single_equations},
    {"choosing five themes", choose_theme},
    {"photo levels on a theme", play_photos},
    {"choosing Farsi", choose_farsi},
};

/// Times each drawn frame from the end of the frame before: taps, update, saving, painting and the copy to the display.
/// The processor time is the main thread's: a picture painted on a worker does not hold up the frame, but is counted
/// beside it.
struct frame_timer {
    void operator()(windowed_game& game) {
        const bool drawn = game.draw();
        const auto now = wall_clock::now();
        const auto used = thread_processor_time();
        if (drawn) {
            waits.push_back(milliseconds(now - frame_start).count());
            work.push_back((used - used_before).count());
        }
        frame_start = now;
        used_before = used;
    }

    void restart() {
        waits.clear();
        work.clear();
        main_before = thread_processor_time();
        all_before = processor_time(getpid());
    }
    /// Of the main thread since the restart, and of the others: the paint worker, and the display's and sound's own.
    std::pair<milliseconds, milliseconds> processor_times() const {
        const auto main = thread_processor_time() - main_before;
        return {main, processor_time(getpid()) - all_before - main};
    }

    std::vector<double> waits;
    std::vector<double> work;
    wall_clock::time_point frame_start;
    milliseconds used_before{};
    milliseconds main_before{};
    milliseconds all_before{};
};

/// Reads back from the display each frame that the window draws, and counts those in which it differs from the same
/// frame drawn whole.
struct frame_judge {
    void operator()(windowed_game& game) {
        if (!game.draw()) return;
        ++frames;
        untrue_frames += judge.differences(game->scene().draw(), game.blurred()).empty() ? 0 : 1;
    }

    const picture_table pictures{test::shipped_assets()};
    /// Made before the window, whose worker keeps any font from opening while it runs.
    test::read_back_judge judge{pictures};
    int frames = 0;
    int untrue_frames = 0;
};

}  // namespace

void measure_whole_frames() {
    const new_player player;
    frame_judge judge;
    windowed_game game(player.options, std::ref(judge));
    print_heading("Frames read back from the window that differ from the same frame drawn whole");
    for (const auto& [name, play] : activities) {
        judge.frames = judge.untrue_frames = 0;
        play(game);
        print_figure(fmt::format("{} ({} frames)", name, judge.frames), judge.untrue_frames, "", 0);
    }
}

void measure_frames() {
    const new_player player;
    frame_timer timer;
    windowed_game game(player.options, std::ref(timer));
    timer(game);  // the first frame counts towards the start

    print_heading("Frames that draw: 99th percentile, and the slowest in the main thread's processor time");
    double slowest = 0;
    for (const auto& [name, play] : activities) {
        timer.restart();
        play(game);
        const auto [main, others] = timer.processor_times();
        print_figure(
            fmt::format("{} ({} frames, median {:.1f} ms)", name, timer.waits.size(), percentile(timer.waits, 50)),
            percentile(timer.waits, 99), "ms", frame_goal_ms);
        print_figure("  the slowest", percentile(timer.work, 100), "ms", one_frame_ms);
        print_figure(fmt::format("  processor time of the other threads, beside the main's {:.0f} ms", main.count()),
                     others.count(), "ms");
        slowest = std::max(slowest, percentile(timer.work, 100));
    }
    print_figure("the costliest frame of all", slowest, "ms", one_frame_ms);
}

}  // namespace we::bench
