#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/random.h"
#include "content/level_library.h"
#include "tools/index_range.h"
#include "tools/report.h"

namespace we {

/// A level at its place in a tool's list.
struct listed_level {
    int index = 0;
    std::string name;
    level_* level = nullptr;

    int number() const { return index + 1; }
};

/// What to do about a listed name that the assets do not hold.
enum class if_missing { refuse, create, give_null };

/// What every tool works with during one run.
struct workshop {
    workshop(const std::filesystem::path& assets_folder, std::uint64_t seed)
        : assets(assets_folder), library(assets_folder), random(seed) {}

    /// The levels of the range, leaving out the positions that the list does not have.
    std::vector<listed_level> levels(const std::vector<std::string>& names, index_range range, if_missing missing);
    std::vector<listed_level> levels(const std::vector<std::string>& names, if_missing missing);

    std::filesystem::path assets;
    std::string argument;  ///< what a query asks about
    level_library library;
    random_source random;
    tool_report report;
};

}  // namespace we
