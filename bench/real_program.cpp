#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <thread>

#include "desktop.h"
#include "measurements.h"
#include "new_player.h"
#include "report.h"
#include "services/game_services.h"
#include "sound_device.h"
#include "support/environment.h"
#include "support/folders.h"

namespace we::bench {
namespace {

constexpr int launches = 21;
constexpr double first_frame_goal_ms = 100;
constexpr double idle_goal_percent = 1;

constexpr auto splash_time = 4s;
constexpr auto idle_time = 5s;
/// A screen that has not changed for so long has come to rest.
constexpr auto quiet_time = 600ms;

/// To a photo level and its enlarged photo and back, through the themes and the fullest popups, and into Farsi.
constexpr const char* tour[] = {
    "play_button", "item 2",          "play",        "play",           "one_picture", "one_picture_enlarged",
    "back_button", "back_button",     "back_button", "theme_button",   "meadow",      "lagoon",
    "winter",      "meadow",          "ok_btn",      "modes_button",   "close",       "shop_button_1",
    "close",       "language_button", "farsi",       "select_language"};
/// The first taps of the tour, to its level.
constexpr std::span<const char* const> into_a_level(tour, 4);

/// With every pack open, so that the tour reaches the photos.
struct player_on_tour : new_player {
    player_on_tour() {
        options.settings =
            folder.write("tour.json", R"({"all_packs_unlocked": true, "remote": {"daily_gift": false}})");
    }
};

/// Past the guided first rows, whose pointer never rests.
struct player_past_tutorials : player_on_tour {
    player_past_tutorials() {
        driver game(options);
        for (const char* kind : {"topiced", "diverse", "normal", "photo", "icon", "picture", "clue"}) {
            game.services().keys.tutorial_not_completed(kind).set(false);
        }
        game.wait(0s);
    }
};

child_process launch(const new_player& player) {
    return child_process({test::build_folder() / "word-equations", "--data-dir", player.options.data_dir, "--settings",
                          player.options.settings});
}

/// Where the buttons of those taps are, found by taking them without a window for a player of that kind.
template <class player_kind>
std::vector<vec2> places_of(std::span<const char* const> taps) {
    const player_kind player;
    driver game(player.options);
    std::vector<vec2> places;
    for (const char* target : taps) {
        game.settle();
        places.push_back(game.find(target).world_rect().center());
        game.tap(target);
    }
    return places;
}

/// A tutorial's pointer never rests, so this gives up in the end.
bool comes_to_rest(desktop& screen) {
    const auto deadline = wall_clock::now() + 4s;
    while (screen.await_change(quiet_time)) {
        if (wall_clock::now() > deadline) return false;
    }
    return true;
}

double time_to_show(desktop& screen, bool button_down) {
    screen.forget_changes();
    const auto start = wall_clock::now();
    screen.set_button(button_down);
    const auto shown = screen.await_change(1s);
    if (!shown) throw std::runtime_error("a tap changes nothing");
    return milliseconds(*shown - start).count();
}

struct idling {
    std::optional<double> share_goal;
    std::optional<double> drawn_goal = 0;
    std::chrono::seconds time = idle_time;
};

/// `pass_time` runs over and over.
void report_idling(std::string_view name, const child_process& game, desktop& screen, auto pass_time, idling how) {
    screen.forget_changes();
    const auto start = wall_clock::now();
    const auto used_before = processor_time(game.id());
    const auto woken_before = wake_ups_of(game.id());
    while (wall_clock::now() < start + how.time) pass_time();
    const std::chrono::duration<double> took = wall_clock::now() - start;
    const double share = (processor_time(game.id()) - used_before) / took;
    const auto woken = wake_ups_of(game.id());
    const auto a_second = [&](long before, long after) { return static_cast<double>(after - before) / took.count(); };
    int drawn = 0;
    while (screen.await_change(0s)) ++drawn;
    print_figure(std::string(name) + ": frames drawn", drawn, "", how.drawn_goal);
    print_figure(std::string(name) + ": share of a core", share * 100, "%", how.share_goal);
    print_figure(std::string(name) + ": wake-ups a second, all threads", a_second(woken_before.all, woken.all), "");
    print_figure(std::string(name) + ": of which the main thread's", a_second(woken_before.main, woken.main), "");
}

constexpr auto finger_down_time = 80ms;

/// A second or two after the last sound.
void await_silence(const child_process& game) {
    if (!await_sound_device_closed(game.id(), 10s)) throw std::runtime_error("the sound device stays open");
}

void report_taps(desktop& screen) {
    std::vector<double> delays;
    for (const vec2 place : places_of<player_on_tour>(tour)) {
        screen.point_at(place);
        const bool at_rest = comes_to_rest(screen);
        const double press = time_to_show(screen, true);
        std::this_thread::sleep_for(finger_down_time);
        const double release = time_to_show(screen, false);
        // On a moving screen the next change may be anything.
        if (at_rest) delays.insert(delays.end(), {press, release});
    }
    comes_to_rest(screen);
    // The first change on the screen, which is whole when every frame is: the window paints what a frame needs before
    // it shows it. The "whole" measure reads back every frame of the same kinds of flow to see that it is.
    print_figure("from a press or release to the first change, median", percentile(delays, 50), "ms", one_frame_ms);
    print_figure("the slowest of " + std::to_string(delays.size()), percentile(delays, 100), "ms", 2 * one_frame_ms);
}

/// A drag of the window's corner, taller and back, over a theme's picture.
void report_resizing(const child_process& game, desktop& screen) {
    constexpr auto drag_time = 4s;
    constexpr int step = 2;
    const auto start = wall_clock::now();
    const auto used_before = processor_time(game.id());
    int growth = 0;
    for (int frame = 0; wall_clock::now() < start + drag_time; ++frame) {
        growth += frame % 240 < 120 ? step : -step;
        screen.resize_by({growth / 2, growth});
        std::this_thread::sleep_for(std::chrono::microseconds(16'667));
    }
    screen.resize_by({0, 0});
    comes_to_rest(screen);
    print_figure("resizing for 4 s: share of a core", (processor_time(game.id()) - used_before) / drag_time * 100, "%");
    print_figure("peak memory after resizing", peak_resident_mib(game.id()), "MiB", memory_goal_mib);
}

void leave_alone() {
    std::this_thread::sleep_for(100ms);
}

/// As on a machine without a sound device, on which the game shuts SDL's sound and its threads.
struct no_sound_device {
    test::scoped_variable driver{"SDL_AUDIODRIVER", "alsa"};
    test::scoped_variable no_card{"AUDIODEV", "hw:99"};
};

void tap_at(desktop& screen, vec2 place) {
    screen.point_at(place);
    comes_to_rest(screen);
    screen.set_button(true);
    std::this_thread::sleep_for(finger_down_time);
    screen.set_button(false);
}

void report_idling_without_sound(desktop& screen) {
    const no_sound_device none;
    constexpr const char* into_the_packs[] = {"play_button"};
    const auto places = places_of<player_on_tour>(into_the_packs);
    const player_on_tour player;
    const auto game = launch(player);
    screen.await_first_picture();
    std::this_thread::sleep_for(splash_time);
    report_idling("idle menu without a sound device", game, screen, leave_alone, {idle_goal_percent});
    tap_at(screen, places.front());
    comes_to_rest(screen);
    report_idling("a list at rest after a tap's click, without a sound device", game, screen, leave_alone,
                  {idle_goal_percent});
}

void report_level_at_rest(std::string_view device) {
    desktop screen;
    const player_past_tutorials player;
    const auto places = places_of<player_past_tutorials>(into_a_level);
    const auto game = launch(player);
    screen.await_first_picture();
    std::this_thread::sleep_for(splash_time);
    for (const vec2 place : places) tap_at(screen, place);
    comes_to_rest(screen);
    await_silence(game);
    // Its hint buttons shake once in each 10 s, and its other timers run.
    report_idling(fmt::format("a level at rest for 10 s, {}", device), game, screen, leave_alone,
                  {.drawn_goal = {}, .time = 10s});
}

}  // namespace

void measure_start() {
    desktop screen;
    std::vector<double> waits;
    std::vector<double> work;
    for (int run = 0; run < launches; ++run) {
        const new_player player;
        const auto start = wall_clock::now();
        const auto game = launch(player);
        waits.push_back(milliseconds(screen.await_first_picture() - start).count());
        work.push_back(processor_time(game.id()).count());
    }
    print_heading("Start of the real program, " + std::to_string(launches) + " launches");
    // The first frame is whole: every sprite of it is painted at once, at its own size.
    print_figure("to the first frame, median", percentile(waits, 50), "ms", first_frame_goal_ms);
    print_figure("to the first frame, quickest", std::ranges::min(waits), "ms");
    print_figure("to the first frame, slowest", percentile(waits, 100), "ms");
    print_figure("processor time until then, median", percentile(work, 50), "ms");
}

void measure_real_play() {
    desktop screen;
    print_heading("The real program, worked by mouse");
    report_idling_without_sound(screen);
    const player_on_tour player;
    const auto game = launch(player);
    screen.await_first_picture();
    std::this_thread::sleep_for(splash_time);

    const auto stir_mouse = [&, side = 1.f]() mutable {
        screen.point_at({(side = -side) * 100, 0});
        std::this_thread::sleep_for(1ms);
    };
    report_idling("idle menu with a sound device", game, screen, leave_alone, {idle_goal_percent});
    report_idling("menu under a moving mouse", game, screen, stir_mouse, {});
    report_taps(screen);
    await_silence(game);
    report_idling("idle menu after the taps, sound on", game, screen, leave_alone, {idle_goal_percent});
    print_figure("peak memory after the tour", peak_resident_mib(game.id()), "MiB", memory_goal_mib);
    report_resizing(game, screen);
}

void measure_level_at_rest() {
    print_heading("The real program in a level of the tour, left alone");
    report_level_at_rest("with a sound device");
    const no_sound_device none;
    report_level_at_rest("without one");
}

void measure_sound() {
    desktop screen;
    const test::temporary_folder folder;
    const played_file played(folder.path() / "played.raw");
    const test::scoped_variable driver("SDL_AUDIODRIVER", "disk");
    const test::scoped_variable file("SDL_DISKAUDIOFILE", (folder.path() / "played.raw").string());
    const player_on_tour player;
    const auto places = places_of<player_on_tour>(tour);
    const auto game = launch(player);
    screen.await_first_picture();
    std::this_thread::sleep_for(splash_time);

    print_heading("The real program, its clicks played to a file by SDL's disk driver");
    std::vector<double> heard;
    std::vector<double> shown;
    std::vector<double> closed;
    for (const vec2 place : places) {
        screen.point_at(place);
        comes_to_rest(screen);
        await_silence(game);
        played.forget();
        // Some buttons click as they are pressed, others as they are let go.
        std::optional<wall_clock::time_point> sounded;
        for (const bool down : {true, false}) {
            screen.forget_changes();
            const auto start = wall_clock::now();
            screen.set_button(down);
            const auto changed = screen.await_change(1s);
            sounded = played.await_sound(down ? finger_down_time : 500ms);
            if (!sounded) continue;
            if (!changed) throw std::runtime_error("a tap that clicks changes nothing");
            heard.push_back(milliseconds(*sounded - start).count());
            shown.push_back(milliseconds(*changed - start).count());
            if (down) screen.set_button(false);
            break;
        }
        if (!sounded) continue;  // a tap that plays no sound
        const auto silent = await_sound_device_closed(game.id(), 10s);
        if (!silent) throw std::runtime_error("the sound device stays open");
        closed.push_back(std::chrono::duration<double>(*silent - *sounded).count());
        if (heard.size() == 1) {  // on the pack list
            comes_to_rest(screen);
            report_idling("a list at rest after a tap's click", game, screen, leave_alone, {idle_goal_percent});
        }
    }
    // Opening the device takes long enough to hold up a frame, so the sound's own thread opens it.
    print_figure("from a tap after a silence to its click at the device, median", percentile(heard, 50), "ms", 30);
    print_figure("the slowest of " + std::to_string(heard.size()), percentile(heard, 100), "ms", 30);
    print_figure("from that tap to the first change on the screen, slowest", percentile(shown, 100), "ms",
                 one_frame_ms);
    print_figure("from the click to the sound device closed, median", percentile(closed, 50), "s");
}

}  // namespace we::bench
