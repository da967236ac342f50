#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <optional>

#include "app/frame_loop.h"
#include "app/running_game.h"
#include "app/start_notices.h"
#include "base/input_error.h"
#include "base/log.h"
#include "platform/curl_client.h"
#include "platform/desktop_device.h"
#include "platform/end_signals.h"
#include "platform/sdl_audio.h"
#include "platform/sqlite_store.h"
#include "platform/window.h"
#include "platform/window_summons.h"

namespace we {
namespace {

/// Until the player closes it, or the system asks the program to end. Where no window can open, the line on stderr
/// that goes with it is all there is.
void show_notice(const end_signals& signals, const start_notice& notice) {
    try {
        const auto pictures = notice_pictures();
        window screen(pictures);
        stage scene;
        std::atomic<bool> closed = false;
        build_start_notice(scene, notice, [&] { closed = true; });
        // A logout must not wait on a notice: the signal closes it as OK does.
        const end_signal_watch ending(signals, [&] {
            closed = true;
            screen.wake();
        });
        scene.begin();
        // Closed by the events, before it would sleep again.
        while (screen.handle_events(scene, 0s) && !closed) {
            scene.update(frame_time);
            // It has no timers, so it sleeps until the player does something once it stands still.
            const bool drawn = screen.present(scene);
            const auto due = scene.due_in();
            screen.wait_for_event(drawn || due == 0s ? std::optional(frame_time) : due);
        }
    } catch (const std::exception& failure) {
        log_info("the notice cannot be shown: {}", failure.what());
    }
}

/// A second start with the same data folder brings the first game's window forward, or says in its own why not.
int hand_over(const launch_options& options, const data_folder_in_use& in_use, const end_signals& signals) {
    if (summon_running_game(options.data_dir)) {
        std::fprintf(stderr, "Word Equations is already running with %s, and its window is brought forward.\n",
                     options.data_dir.c_str());
        return 0;
    }
    std::fprintf(stderr, "%s\n", in_use.what());
    show_notice(signals, already_open(in_use));
    return bad_input_status;
}

int play(const launch_options& options, const end_signals& signals) {
    // Sprites of a frame's size come and go at every resize. Given back to the system when freed, they do not leave
    // the heap ever larger, as they would once the allocator raised its threshold for them.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    const checked_assets assets(options);
    std::optional<summons_listener> summons;
    std::unique_ptr<preference_store> store;
    try {
        // Its name first: a folder deleted or replaced under the game that plays on it has lost its lock.
        summons.emplace(options.data_dir);
        store = open_sqlite_store(options.data_dir, options.earlier_data_dir);
    } catch (const data_folder_in_use& in_use) {
        summons.reset();  // held by its lock alone, the folder's name was free: let go, so as not to summon itself
        return hand_over(options, in_use, signals);
    }
    window screen(assets.pictures);
    const summons_watch watch(*summons, [&screen] { screen.wake(); });
    const auto audio = make_sdl_audio();
    const auto http = make_curl_client();
    desktop_device machine(split(assets.settings.store.app_page, ':').front());
    // Every way out ends the frames as EXIT does, and the store, closed last, saves as EXIT does.
    const end_signal_watch ending(signals, [&] {
        machine.quit();
        screen.wake();
    });
    running_game game(options, assets,
                      {*store, *audio, *http, machine,
                       [&screen](std::string_view text, font face) { return screen.width_in_ems(text, face); }},
                      random_source::fresh_seed());

    game.frame(0s);
    screen.present(game.scene);
    try {
        run_frames(game, screen, machine, *summons);
    } catch (const input_error& failure) {
        throw found_while_playing(failure);  // a level that a list shows, missing
    }
    return 0;
}

}  // namespace
}  // namespace we

int main(int count, char** words) {
    using namespace we;
    // Before SDL, which then leaves them to this, and for the run: before the store is opened and until it is closed,
    // and while any window shows.
    const end_signals signals;
    launch_options options;
    try {
        const program_description program{"Word Equations: SUN + FLOWER = a sunflower.", GAME_VERSION};
        if (const auto status = read_command_line(count, words, program, options)) return *status;
        return play(options, signals);
    } catch (const input_error& failure) {
        // Started from the desktop's menu, the player sees no stderr.
        std::fprintf(stderr, "%s\n", failure.what());
        show_notice(signals, cannot_start(failure, options));
        return bad_input_status;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Word Equations cannot go on: %s\n", failure.what());
        show_notice(signals, cannot_start(failure, options));
        return 1;
    }
}
