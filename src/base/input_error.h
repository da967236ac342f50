#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace we {

/// A file or option that cannot be used. The message is one line for the user that names the file and the place;
/// the programs print it and exit with status 2.
struct input_error : std::runtime_error {
    using std::runtime_error::runtime_error;
    /// The message is "file: problem".
    input_error(std::filesystem::path at, std::string_view what_is_wrong)
        : runtime_error(at.string() + ": " + std::string(what_is_wrong)), file(std::move(at)), problem(what_is_wrong) {}

    std::filesystem::path file;  ///< the file or folder at fault; empty where the message names none
    std::string problem;         ///< the message but for the file's name
};

}  // namespace we
