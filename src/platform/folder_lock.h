#pragma once

#include <filesystem>

#include "base/input_error.h"

namespace we {

/// Another running game holds the data folder.
struct data_folder_in_use : input_error {
    explicit data_folder_in_use(std::filesystem::path held)
        : input_error(held.string() + ": the game is already running with this data folder"), folder(std::move(held)) {}

    std::filesystem::path folder;
};

/// Keeps a second game out of a data folder. The system lifts the lock when the process ends, however it ends.
class folder_lock {
public:
    /// Throws data_folder_in_use, or std::system_error when the folder cannot be opened.
    explicit folder_lock(const std::filesystem::path& folder);
    ~folder_lock();
    folder_lock(const folder_lock&) = delete;
    folder_lock& operator=(const folder_lock&) = delete;

    /// False once the folder has been removed, moved or replaced: the lock then holds a folder that no path leads to.
    bool still_at(const std::filesystem::path& folder) const;

private:
    int descriptor_;
};

}  // namespace we
