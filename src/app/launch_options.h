#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace we {

constexpr int bad_input_status = 2;

/// Paths are absolute once read from the command line, so that messages name files where they are.
struct launch_options {
    std::filesystem::path data_dir;
    std::filesystem::path earlier_data_dir;  ///< where progress kept before is brought from; empty with --data-dir
    std::filesystem::path assets;
    std::filesystem::path settings;  ///< laid over the shipped settings; may be empty
};

struct program_description {
    struct option {
        std::string name;
        std::string help;
        std::function<void(const std::string&)> take;
    };

    std::string summary;
    std::string version;
    std::vector<option> extra_options;
};

/// Gives an exit status when the program has nothing more to do: after --help, --version or a mistake.
std::optional<int> read_command_line(int count, char** words, const program_description& program,
                                     launch_options& options);

}  // namespace we
