#pragma once

#include <filesystem>

#include "content/picture_table.h"

namespace we {

/// Every check of the assets that a start makes, so that a damaged install is told with its file before the first
/// frame rather than found as a blank tile, a magenta square or a button that does nothing. Throws input_error.
void check_install(const std::filesystem::path& assets, const picture_table& pictures);

}  // namespace we
