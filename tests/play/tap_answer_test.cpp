#include <fmt/core.h>

#include "app/frame_loop.h"
#include "engine/stage.h"
#include "play/play_test.h"
#include "playtest/targets.h"

namespace we {
namespace {

/// Every game screen, on a level of its own kind.
constexpr std::pair<const char*, const char*> levels[] = {
    {"game_tile_puzz", "english = puzz 4"},
    {"multiple_equation_game", "english = animals 2"},
    {"multiple_equation_game_unclassified", "english = diverse 2"},
    {"multiple_equation_game_a_clue", "english = photo 1"},
    {"multiple_equation_game_a_clue_normal", "english = normal 1"},
    {"multiple_equation_game_topiced", "english = clue 1"},
    {"game", "english = single 2"},
    {"game", "english one 1"},
    {"game", "english six 2"},
    {"master_game", "english = single 3"},
    {"pro_game", "english = pro 1"},
    {"bonus_game", "english = bonus__ 1"},
    {"daily_game", "english daily 3"},
};

/// A tap at rest, through the window loop's own order of input and frames, must change the very next frame drawn
/// whenever it changes any frame: a player sees a tap answered a frame late.
struct tap_answer : play_test {
    /// From the main menu, so that no shop or popup of the level before stays over it.
    void open(const char* screen, const char* asset) {
        game->return_to_menu();
        game->open(screen, asset);
        game->settle();
    }

    /// The paths of what takes taps on the screen and on the bar above it.
    std::vector<std::string> tap_targets() const {
        std::vector<std::string> paths;
        const auto& screens = game->services().context.screens;
        for (const node& layer : {screens.screen_layer, screens.top_bar}) {
            for (const node& each : shown_objects(layer)) {
                if (each.tappable() && takes_tap(game->root(), each)) paths.push_back(each.path());
            }
        }
        return paths;
    }

    /// Taps each of them in turn, at rest, and then each again, when the slots hold the parts that the first round
    /// laid. The level opens anew whenever a tap has led away from it.
    std::vector<std::string> taps_answered_late(const char* screen, const char* asset) {
        std::vector<std::string> late;
        open(screen, asset);
        const auto targets = tap_targets();
        for (int round = 0; round < 2; ++round) {
            for (const auto& path : targets) {
                game->settle();
                if (game->shown() != std::vector<std::string>{screen}) open(screen, asset);
                const node target = game->find(path);
                if (!target || !takes_tap(game->root(), target)) continue;
                stage& scene = game->scene();
                const auto before = scene.draw();
                game->tap(target);
                if (scene.draw() != before) continue;
                game->wait(frame_time);
                if (scene.draw() != before) late.push_back(fmt::format("{} on {}", path, asset));
            }
        }
        return late;
    }
};

TEST_F(tap_answer, every_tap_on_every_game_screen_shows_in_the_next_frame) {
    start();
    // Past the guided first levels, on which only the guided part takes taps.
    for (const char* kind : {"topiced", "diverse", "normal", "photo", "icon", "picture", "clue", "pro"}) {
        services().keys.tutorial_not_completed(kind).set(false);
    }
    services().keys.played_daily_puzzles_amount().set(5);
    std::vector<std::string> late;
    for (const auto& [screen, asset] : levels) {
        const auto found = taps_answered_late(screen, asset);
        late.insert(late.end(), found.begin(), found.end());
    }
    EXPECT_THAT(late, testing::IsEmpty());
}

}  // namespace
}  // namespace we
