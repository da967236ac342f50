/*
 * Takes the game through the legs of the tour route and calls a visitor at each scene. A leg runs
 * on a driver and a scratch folder of its own, so nothing it saves there reaches the next. What
 * the legs share is the set of screen and popup names still to be seen: each scene crosses off
 * what it shows, and names left at the end fail the tour. The screenshots are one such visitor,
 * used for one tour per language.
 */
#include "playtest/tour.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/sqlite_store.h"
#include "playtest/tour_route.h"
#include "services/game_services.h"

namespace we {
namespace {

namespace fs = std::filesystem;

/// A folder that is empty at first and gone afterwards.
struct scratch_folder {
    explicit scratch_folder(fs::path where) : path(std::move(where)) { fs::remove_all(path); }
    scratch_folder(const scratch_folder&) = delete;
    ~scratch_folder() {
        // A destructor that throws ends the program, so a failed removal is passed over here; the
        // one in the constructor does throw.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    fs::path path;
};

std::set<std::string> screen_and_popup_names(const screen_objects& screens) {
    std::set<std::string> names{screens.splash.name(), screens.coins.name(), screens.gems.name()};
    for (const node& layer : {screens.screen_layer, screens.popup_layer, screens.overlay_layer}) {
        for (const node& each : layer.children()) names.insert(each.name());
    }
    return names;
}

void reach(driver& game, const tour_scene& scene) {
    try {
        for (const tour_step& step : scene.steps) step.take(game);
    } catch (const play_error& failure) {
        throw play_error(fmt::format("on the way to the scene \"{}\": {}", scene.name, failure.what()));
    }
}

std::vector<std::string> language_names(const driver_options& options) {
    const driver game(options);
    std::vector<std::string> names;
    for (const auto& record : game.services().language.records()) names.push_back(record.language);
    return names;
}

/// The game then starts afresh, so the language goes into the settings laid over the shipped ones.
void spoil_the_store(driver_options& fresh, std::string_view language) {
    nlohmann::json settings = nlohmann::json::object();
    // Read before fresh.settings is pointed at the new file, which has yet to be written.
    if (!fresh.settings.empty()) settings = nlohmann::json::parse(std::ifstream(fresh.settings));
    settings["language"] = language;
    fresh.settings = fresh.data_dir / "settings.json";
    std::ofstream(fresh.settings) << settings;
    std::ofstream(fresh.data_dir / "preferences.sqlite") << "not a store at all, but long enough to be read as one";
}

}  // namespace

void take_tour(const driver_options& options, std::string_view language, const scene_visitor& visit) {
    std::set<std::string> missed;
    for (bool first = true; const tour_leg& leg : tour_route()) {
        // Made before the driver and so destroyed after it: the game is gone before its folder is.
        const scratch_folder save(options.data_dir / "tour");
        driver_options fresh = options;
        fresh.data_dir = save.path;
        key_catalogue::language_name(*open_sqlite_store(save.path), {}).set(std::string(language));
        if (leg.from_a_damaged_store) spoil_the_store(fresh, language);

        driver game(fresh);
        // Later legs must not fill the set again, or names already crossed off would come back.
        if (std::exchange(first, false)) missed = screen_and_popup_names(game.services().context.screens);
        for (const tour_scene& scene : leg.scenes) {
            reach(game, scene);
            // Before the visit, since the visitor may move the game on.
            for (const std::string& name : game.shown()) missed.erase(name);
            visit(game, scene.name);
        }
    }
    if (!missed.empty()) throw play_error("the tour never shows: " + join({missed.begin(), missed.end()}, " "));
}

void save_screenshots(driver_options options, const fs::path& folder) {
    const scratch_folder saves(folder / ".saves");
    options.data_dir = saves.path;
    for (const std::string& language : language_names(options)) {
        fs::create_directories(folder / language);
        // Runs on across the legs, so the files sort in the order of the tour: 001-splash.png,
        // 002-menu.png.
        int number = 0;
        take_tour(options, language, [&](driver& game, std::string_view scene_name) {
            game.shot(folder / language / fmt::format("{:03}-{}.png", ++number, scene_name));
        });
    }
}

}  // namespace we
