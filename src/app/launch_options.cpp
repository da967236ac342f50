/*
 * Fills the launch options in three steps: the assets default, the parse that may overwrite it,
 * then the data folders and absolute paths. A program's extra options pass their text to its own
 * callbacks during the parse.
 */
#include "app/launch_options.h"

#include <CLI/CLI.hpp>

#include "base/files.h"
#include "base/log.h"
#include "platform/desktop_device.h"

namespace we {

std::optional<int> read_command_line(int count, char** words, const program_description& program,
                                     launch_options& options) {
    // Set before its option is declared, because capture_default_str copies the value of that
    // moment into the help text.
    options.assets = default_assets_folder();

    CLI::App command_line(program.summary);
    command_line.set_version_flag("--version", program.version);
    command_line.add_option("--data-dir", options.data_dir, "Where progress is kept; by default among the user's data");
    command_line.add_option("--assets", options.assets, "Levels, pictures, sounds and texts")->capture_default_str();
    command_line.add_option("--settings", options.settings, "A JSON file laid over the shipped settings");
    command_line.add_flag_callback(
        "--verbose", [] { set_log_level(log_level::info); }, "Print the whole development log");
    for (const auto& extra : program.extra_options) {
        command_line.add_option_function<std::string>(extra.name, extra.take, extra.help);
    }
    try {
        command_line.parse(count, words);
        if (options.data_dir.empty()) {
            options.data_dir = default_data_dir();
            options.earlier_data_dir = earlier_data_dir();
        }
        for (auto* path : {&options.data_dir, &options.assets, &options.settings}) {
            // An empty path means that none was given, and stays empty rather than being resolved
            // against the working directory.
            if (!path->empty()) *path = std::filesystem::absolute(*path).lexically_normal();
        }
        return std::nullopt;
    } catch (const CLI::ParseError& outcome) {
        // CLI11 reports --help and --version as exceptions too: exit prints their text and gives
        // 0, and its various error codes become one status.
        return command_line.exit(outcome) == 0 ? 0 : bad_input_status;
    }
}

}  // namespace we
