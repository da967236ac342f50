/*
 * Joins the stage, the services and the network into one game that its owner drives frame by
 * frame. The scene gets its text widths before it is built, and begins once its parts stand. A
 * frame takes in network answers first, then moves the scene, then commits notices.
 */
#include "app/running_game.h"

#include "app/install_checks.h"
#include "scene/game_scene.h"

namespace we {

checked_assets::checked_assets(const launch_options& options)
    : settings(load_settings(options.assets, options.settings)), pictures(options.assets) {
    check_install(options.assets, pictures);
}

running_game::running_game(const launch_options& options, const checked_assets& assets, platform_parts platform,
                           std::uint64_t seed)
    : services(context, scene.root(), assets.settings, options.assets, options.data_dir, seed, platform.store,
               platform.audio, platform.http, platform.device),
      http_(platform.http) {
    scene.measure_texts_with(std::move(platform.measure));
    build_game_scene(scene, services, parts_);
    scene.begin();
    services.notices.tell_of_damage();
}

void running_game::frame(seconds elapsed) {
    http_.poll();
    scene.update(elapsed);
    services.notices.commit();
}

std::optional<seconds> running_game::due_in() const {
    // An answer comes only by polling, and a request ends within its time limit.
    constexpr seconds polling_time = 0.05s;
    const auto due = scene.due_in();
    if (!http_.waiting()) return due;
    // With a request waiting, a stage due in 2 s gives 0.05 s, and one due in 0.01 s keeps its
    // 0.01 s.
    return std::min(due.value_or(polling_time), polling_time);
}

}  // namespace we
