/*
 * Plays the game from code: finds objects by target, feeds presses and drags through the scene's
 * input, and moves a fake clock one frame at a time. Taps, drags and the back key go through the
 * machine's answer(), which runs their input with a frame; waiting and settling run frames with no
 * input. Time passes for the device only in those two paths, so nothing moves between calls.
 * Searches start from the objects shown, and a request that cannot be met throws play_error.
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "playtest/machine.h"
#include "playtest/targets.h"

namespace we {
namespace {

constexpr int longest_settling_seconds = 20;

fake_device device_at(date_time moment) {
    fake_device device;
    device.start_time = moment;
    return device;
}

}  // namespace

// The driver's own random source takes the inverted seed, so that it is as repeatable as the
// game's without starting from the same number.
driver::machine::machine(const driver_options& options)
    : assets(options),
      store(open_sqlite_store(options.data_dir, options.earlier_data_dir)),
      device(device_at(options.date)),
      game(options, assets,
           {*store, audio, *http, device,
            [this](std::string_view text, font face) { return letters.width_in_ems(text, face); }},
           options.seed),
      random(~options.seed) {}

void driver::machine::run_frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves first, so the frame already sees its own time.
        device.elapsed_seconds += frame_time.count();
        game.frame(frame_time);
        if (after_frame) after_frame();
    }
}

void driver::machine::answer(const std::function<void()>& input) {
    device.elapsed_seconds += frame_time.count();
    answer_input(game, frame_time, [&] {
        input();
        return true;
    });
    if (after_frame) after_frame();
}

driver::driver(const driver_options& options) : machine_(std::make_unique<machine>(options)) {
    machine_->run_frames(1);
}

// Defined here because unique_ptr needs the complete machine to delete it, and the header only
// declares it.
driver::~driver() = default;

void driver::tap(std::string_view target) {
    auto candidates = find_all(target);
    if (candidates.empty()) {
        throw play_error(fmt::format("nothing called \"{}\" is showing on: {}", target, join(shown(), " ")));
    }
    // Of several equal parts, the one that is not dimmed is meant.
    std::ranges::stable_sort(candidates, std::greater{}, seen_opacity);
    // The sort is stable, so among equally opaque parts the topmost still comes first.
    const auto reachable = std::ranges::find_if(candidates, [&](node each) { return takes_tap(root(), each); });
    // With none reachable the first is tapped all the same, so that the error names what lies in
    // its way.
    tap(reachable == candidates.end() ? candidates.front() : *reachable);
}

void driver::tap(node target) {
    const vec2 place = target.world_rect().center();
    // Checked before any input, so a refused tap runs no frame and leaves the game as it was.
    if (!target.shown() || !takes_tap(root(), target)) {
        const node hit = hit_test(root(), place);
        throw play_error(fmt::format("a tap on \"{}\" reaches {}", target.path(), hit ? hit.path() : "nothing"));
    }
    auto& finger = machine_->game.scene.input();
    machine_->answer([&] {
        finger.press(place);
        finger.release(place);
    });
}

void driver::back() {
    machine_->answer([&] { machine_->game.scene.press_back_key(); });
}

void driver::scroll(float distance) {
    const auto objects = shown_objects(root());
    // Searched from the end, where the topmost objects are. A list counts only if a hit at its
    // centre lands within it, which passes over one that a popup covers.
    const auto list = std::find_if(objects.rbegin(), objects.rend(), [&](node each) {
        return each.scroll_content() && each.contains(hit_test(root(), each.world_rect().center()));
    });
    if (list == objects.rend()) throw play_error("no list can be dragged");
    const vec2 from = list->world_rect().center();
    const vec2 to = from + vec2{0, distance};
    auto& finger = machine_->game.scene.input();
    machine_->answer([&] {
        finger.press(from);
        // The step takes the sign of the distance, so even a scroll of 3 units starts as a drag in
        // its own direction and then ends exactly 3 away.
        finger.move(from + vec2{0, std::copysign(canvas_size.y / 50, distance)});  // far enough not to be a tap
        finger.move(to);
        finger.release(to);
    });
}

void driver::wait(seconds duration) {
    // Rounded to whole frames: at 60 a second, 0.5 s is 30 frames and 0.005 s is none.
    machine_->run_frames(static_cast<int>(std::lround(duration.count() * frames_per_second)));
}

void driver::settle() {
    const auto& game = machine_->game;
    // At most 20 × 60 = 1200 frames. One runs before the first check, so that what the last input
    // set off has a chance to begin.
    for (int frame = 0; frame < longest_settling_seconds * frames_per_second; ++frame) {
        machine_->run_frames(1);
        if (!game.scene.busy() && !game.context.cover.raised()) return;
    }
    throw play_error(fmt::format("not settled after {} s on: {}", longest_settling_seconds, join(shown(), " ")));
}

void driver::shot(const std::filesystem::path& file) {
    auto& camera = machine_->camera;
    // The renderer is made at the first shot and kept for later ones.
    if (!camera) camera.emplace(machine_->assets.pictures);
    camera->render(machine_->game.scene.draw());
    camera->save_png(file);
}

void driver::after_each_frame(std::function<void()> handler) {
    machine_->after_frame = std::move(handler);
}

std::vector<std::string> driver::shown() const {
    const auto& screens = machine_->game.context.screens;
    std::vector<std::string> names;
    const auto add = [&](const std::vector<node>& objects) {
        for (const node& object : objects) {
            if (object.shown()) names.push_back(object.name());
        }
    };
    add(screens.screen_layer.children());
    add(screens.popup_layer.children());
    add({screens.coins, screens.gems, screens.cover});
    add(screens.overlay_layer.children());
    // The splash is judged by its opacity, not by shown(), so it drops out of the list once faded.
    if (screens.splash.opacity() > 0) names.push_back(screens.splash.name());
    return names;
}

std::vector<node> driver::find_all(std::string_view target) const {
    auto objects = shown_objects(root());
    std::erase_if(objects, [&](node each) { return !fits_target(each, target); });
    // Reversed to put the topmost first, an order that tap() and find() both rely on.
    std::ranges::reverse(objects);
    return objects;
}

node driver::find(std::string_view target) const {
    const auto found = find_all(target);
    return found.empty() ? node{} : found.front();
}

std::vector<std::string> driver::sounds_played() const {
    std::vector<std::string> names;
    for (const auto& clip : machine_->audio.played) names.push_back(clip.stem());
    return names;
}

int driver::sound_device_closings() const {
    return machine_->audio.closings;
}

// Const covers only the pointer to the machine, so callers can change the scene and services
// through a const driver.
stage& driver::scene() const {
    return machine_->game.scene;
}
node driver::root() const {
    return scene().root();
}
game_services& driver::services() const {
    return machine_->game.services;
}
const std::vector<std::string>& driver::opened_addresses() const {
    return machine_->device.opened_addresses;
}
bool driver::has_quit() const {
    return machine_->device.quit_requested;
}

}  // namespace we
