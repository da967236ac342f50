#include <algorithm>
#include <cstdio>

#include "app/running_game.h"
#include "base/input_error.h"
#include "platform/curl_client.h"
#include "platform/desktop_device.h"
#include "platform/sdl_audio.h"
#include "platform/sqlite_store.h"
#include "platform/window.h"

namespace we {
namespace {

using frame_clock = std::chrono::steady_clock;

constexpr seconds frame_time{1.f / 60};
/// While nothing moves, only timers need the game awake; input ends the wait at once.
constexpr seconds idle_frame_time = 0.05s;
/// After a stall, animations go on from where they were in place of jumping to their ends.
constexpr seconds longest_frame = 0.1s;

void play(const launch_options& options) {
    const checked_assets assets(options);
    window screen(assets.pictures);
    const auto store = open_sqlite_store(options.data_dir);
    const auto audio = make_sdl_audio();
    const auto http = make_curl_client();
    desktop_device machine(split(assets.settings.store.app_page, ':').front());
    running_game game(options, assets, {*store, *audio, *http, machine}, random_source::fresh_seed());

    auto frame_start = frame_clock::now();
    seconds spare_time{0};
    while (!machine.quit_requested() && screen.handle_events(game.scene, spare_time)) {
        const auto now = frame_clock::now();
        game.frame(std::min<seconds>(now - std::exchange(frame_start, now), longest_frame));
        const bool moving = game.scene.needs_drawing() || game.scene.busy();
        screen.present(game.scene);
        spare_time = std::max<seconds>(0s, (moving ? frame_time : idle_frame_time) - (frame_clock::now() - now));
    }
}

}  // namespace
}  // namespace we

int main(int count, char** words) {
    using namespace we;
    try {
        launch_options options;
        const program_description program{"Word Equations: SUN + FLOWER = a sunflower.", GAME_VERSION};
        if (const auto status = read_command_line(count, words, program, options)) return *status;
        play(options);
        return 0;
    } catch (const input_error& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return bad_input_status;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Word Equations cannot go on: %s\n", failure.what());
        return 1;
    }
}
