#include "app/running_game.h"

#include <fmt/core.h>

#include "base/files.h"
#include "base/input_error.h"
#include "base/text.h"
#include "content/catalogue.h"
#include "content/level_faults.h"
#include "scene/game_scene.h"

namespace we {

namespace {

/// A language is offered as soon as it has its texts, so its levels must be there too.
void check_level_folders(const std::filesystem::path& assets) {
    const auto languages = assets / "languages";
    for (const auto& texts : files_below(languages, ".json")) {
        if (texts.parent_path() != languages) continue;
        const auto levels = assets / "levels" / texts.stem();
        if (files_below(levels, ".json").empty()) throw input_error(levels, "is missing, or holds no levels");
    }
}

/// A pack's picture that no table names would show as the mark of a missing picture.
void check_pack_pictures(const std::filesystem::path& assets, const picture_table& pictures) {
    for (const auto& [place, image] : named_pictures(load_catalogues(assets))) {
        if (pictures.find(image)) continue;
        const auto catalogue = assets / "catalogues" / (split(place, ' ').front() + ".json");
        throw input_error(catalogue, fmt::format("{}: it shows the picture \"{}\", which no picture table names", place,
                                                 image.name()));
    }
}

}  // namespace

checked_assets::checked_assets(const launch_options& options)
    : settings(load_settings(options.assets, options.settings)), pictures(options.assets) {
    // Reading every level once finds a damaged file now, not when the player reaches it: a level that cannot be shown
    // or played would otherwise leave a blank tile or a button that does nothing.
    check_level_folders(options.assets);
    check_pack_pictures(options.assets, pictures);
    level_library(options.assets).names([this](const level_& level) { return fault_of_level(level, pictures); });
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
    return std::min(due.value_or(polling_time), polling_time);
}

}  // namespace we
