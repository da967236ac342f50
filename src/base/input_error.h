#pragma once

#include <stdexcept>

namespace we {

/// A file or option that cannot be used. The message is one line for the user that names the file and the place;
/// the programs print it and exit with status 2.
struct input_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace we
