#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "playtest/driver.h"

namespace we {

using scene_visitor = std::function<void(driver& game, std::string_view scene_name)>;

/// Leads through every screen and popup in that interface language, and calls `visit` at each scene. It plays on fresh
/// saves in folders of its own under `options.data_dir`. Throws `play_error` if it has missed a screen or popup.
void take_tour(const driver_options& options, std::string_view language, const scene_visitor& visit);

/// Takes the tour in every language and saves each scene as FOLDER/LANGUAGE/NUMBER-SCENE.png.
void save_screenshots(driver_options options, const std::filesystem::path& folder);

}  // namespace we
