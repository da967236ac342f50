#pragma once

#include <filesystem>
#include <memory>

#include "platform/preference_store.h"

namespace we {

/// The store in the data folder, which is created if need be. Reads come from memory, and writes reach the disk
/// together at `commit` and on destruction; those of a commit that fails are tried again by the next.
/// A damaged store is moved aside, with a warning, and an empty one takes its place. A store that cannot be written is
/// read if it can be, and its commits fail until one succeeds.
/// Throws input_error when the folder cannot be used or another running game holds it.
std::unique_ptr<preference_store> open_sqlite_store(const std::filesystem::path& data_dir);

}  // namespace we
