#pragma once

#include <filesystem>

namespace CLI {
class App;
}

namespace we {

struct launch_options {
    std::filesystem::path data_dir;
    std::filesystem::path assets;
    std::filesystem::path settings;  ///< laid over the shipped settings; may be empty
};

/// Adds --data-dir, --assets, --settings and --verbose, and gives the first two their defaults.
void add_launch_options(CLI::App& command_line, launch_options& options);

}  // namespace we
