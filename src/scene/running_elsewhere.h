#pragma once

#include <filesystem>
#include <functional>

#include "engine/stage.h"

namespace we {

/// What a second start shows when the game that holds its data folder cannot be brought forward: who holds it, and an
/// OK, which calls `close`, as the back key does.
void build_running_elsewhere(stage& scene, const std::filesystem::path& data_dir, std::function<void()> close);

}  // namespace we
