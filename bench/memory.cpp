#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>

#include "measurements.h"
#include "process.h"
#include "report.h"
#include "services/game_services.h"
#include "windowed_game.h"

namespace we::bench {
namespace {

constexpr int levels_to_play = 200;
/// By then the cache of painted pictures is full.
constexpr int warm_up_levels = 50;
/// What counts as flat. The resident size goes up and down by a few tenths of this while the heap stays the same.
constexpr double flat_mib = 0.5;
/// Drawing them all would take minutes, and paint nothing more.
constexpr int frames_per_drawing = 12;

struct screen_for_packs {
    const char* screen;
    std::vector<const char*> packs;
};

const screen_for_packs repertoire[] = {
    {"multiple_equation_game",
     {"animals", "fruit", "sea", "garden", "snacks", "travel", "flags1", "clothes", "sports", "music", "farm", "party",
      "home", "school", "sky", "tales"}},
    {"game_tile_puzz", {"tiles1", "tiles2", "tiles3", "tiles4", "tiles5", "tiles6", "puzz"}},
    {"multiple_equation_game_a_clue_normal", {"normal", "photo", "icon", "picture", "clue"}},
    {"pro_game", {"pro", "word", "icon_eq"}},
    {"bonus_game", {"bonus__"}},
};

struct level_on_screen {
    const char* screen;
    std::string asset_name;
};

/// The first level of every pack, then the second, and so on: each kind of screen is met during the warm-up.
std::vector<level_on_screen> levels_in_turn(const std::vector<std::string>& shipped) {
    std::vector<level_on_screen> levels;
    for (int number = 1; number <= std::ssize(shipped); ++number) {
        for (const auto& [screen, packs] : repertoire) {
            for (const char* pack : packs) {
                auto name = level_asset_name("english", "=", pack, number);
                if (std::ranges::count(shipped, name) > 0) levels.push_back({screen, std::move(name)});
            }
        }
    }
    return levels;
}

}  // namespace

void measure_memory() {
    const new_player player;
    windowed_game game(player.options, [frame = 0](windowed_game& shown) mutable {
        if (++frame % frames_per_drawing == 0) shown.draw();
    });
    game->services().keys.is_sound_on().set(false);  // playtest would keep a list of every clip
    game->settle();

    const auto levels = levels_in_turn(game->services().levels.names());
    if (levels.size() < levels_to_play) throw std::runtime_error("there are too few levels");
    struct held {
        double resident;
        double peak;
        double heap;
    };
    const auto after_playing = [&](int first, int end) {
        for (int index = first; index < end; ++index) {
            game->open(levels[index].screen, levels[index].asset_name);
            game->solve();
            game->return_to_menu();
        }
        return held{resident_mib(getpid()), peak_resident_mib(getpid()), heap_in_use_mib()};
    };
    const held when_warm = after_playing(0, warm_up_levels);
    const held after_all = after_playing(warm_up_levels, levels_to_play);
    const held after_replay = after_playing(0, levels_to_play);

    print_heading(fmt::format("Memory while playing {} different levels, twice", levels_to_play));
    print_figure("peak", after_replay.peak, "MiB", memory_goal_mib);
    print_figure(fmt::format("growth from level {} on, as levels and progress are kept", warm_up_levels),
                 after_all.resident - when_warm.resident, "MiB");
    print_figure("growth over the second round", after_replay.resident - after_all.resident, "MiB", flat_mib);
    print_figure("  of the peak", after_replay.peak - after_all.peak, "MiB");
    print_figure("  of the heap in use", after_replay.heap - after_all.heap, "MiB");
}

}  // namespace we::bench
