#include "platform/progress_move.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>
#include <system_error>
#include <vector>

#include "base/log.h"
#include "platform/folder_lock.h"

namespace we {
namespace {

namespace fs = std::filesystem;

const std::string store_name = "preferences.sqlite";
/// The store's own files, the main one last: it counts as moved once it is.
const std::array<std::string, 3> store_parts{store_name + "-wal", store_name + "-shm", store_name};

bool is_store_part(const std::string& name) {
    return std::ranges::find(store_parts, name) != store_parts.end();
}

bool is_the_players(const std::string& name) {
    return name.starts_with(store_name) || name.starts_with("analytics.jsonl") || name == "leaderboards.json" ||
           name == "achievements.json";
}

/// The player's files in the folder, the store's own last.
std::vector<std::string> players_files(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code failure;
    for (const auto& entry : fs::directory_iterator(folder, failure)) {
        auto name = entry.path().filename().string();
        if (entry.is_regular_file(failure) && is_the_players(name) && !is_store_part(name)) names.push_back(name);
    }
    std::ranges::sort(names);
    for (const auto& part : store_parts) {
        if (fs::exists(folder / part, failure)) names.push_back(part);
    }
    return names;
}

/// With its log written into it, a sound store is one file.
void merge_log(const fs::path& store) {
    std::error_code absent;
    if (fs::file_size(store.string() + "-wal", absent) == 0 || absent) return;
    try {
        SQLite::Database database(store.string(), SQLite::OPEN_READWRITE);
        database.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const SQLite::Exception& failure) {
        log_warning("{} is moved as it is: {}", store.string(), failure.what());
    }
}

/// Throws fs::filesystem_error, and leaves `to` as it was then.
void move_file(const fs::path& from, const fs::path& to) {
    std::error_code failure;
    fs::rename(from, to, failure);
    if (!failure) return;
    if (failure != std::errc::cross_device_link) throw fs::filesystem_error("cannot be moved", from, to, failure);
    // Onto another disk, through a whole copy, so that `to` never holds a part of the file.
    const auto draft = to.parent_path() / (".moving-" + to.filename().string());
    try {
        fs::copy_file(from, draft, fs::copy_options::overwrite_existing);
        fs::rename(draft, to);
    } catch (const fs::filesystem_error&) {
        fs::remove(draft, failure);
        throw;
    }
    fs::remove(from);
}

void put_back(const std::vector<std::string>& names, const fs::path& from, const fs::path& to) {
    for (const auto& name : names) {
        try {
            move_file(to / name, from / name);
        } catch (const fs::filesystem_error& failure) {
            log_error("{} could not be put back: {}", (to / name).string(), failure.what());
        }
    }
}

/// The folder that held the player's files is of no more use once they are all out of it; one with anything left in
/// it, such as the files of an installed game, stays.
void remove_if_empty(const fs::path& folder) {
    // Unlike a removal through the library, rmdir leaves a link that leads to a folder, and anything not empty.
    if (::rmdir(folder.c_str()) == 0) log_info("{} is left empty, and removed", folder.string());
}

}  // namespace

bool bring_progress(const fs::path& from, const fs::path& to) {
    std::error_code failure;
    if (from.empty() || !fs::is_directory(from, failure) || fs::equivalent(from, to, failure)) return true;
    if (players_files(from).empty()) {
        remove_if_empty(from);
        return true;
    }

    const bool bring_store = fs::exists(from / store_name, failure) && !fs::exists(to / store_name, failure);
    try {
        const folder_lock held(from);
        if (bring_store) merge_log(from / store_name);
        std::vector<std::string> moved_parts;
        for (const auto& name : players_files(from)) {
            // A store already in `to` is the one in play, and the parts of the other belong with it.
            if (is_store_part(name) && !bring_store) continue;
            if (fs::exists(to / name, failure)) {
                log_warning("{} stays where it is: {} has a file of that name", (from / name).string(), to.string());
                continue;
            }
            try {
                move_file(from / name, to / name);
            } catch (const fs::filesystem_error& move_failure) {
                log_warning("{} cannot be moved to {}: {}", (from / name).string(), to.string(), move_failure.what());
                if (!is_store_part(name)) continue;
                put_back(moved_parts, from, to);
                return false;
            }
            if (is_store_part(name)) moved_parts.push_back(name);
        }
        remove_if_empty(from);
    } catch (const std::system_error& lock_failure) {
        log_warning("progress in {} cannot be moved: {}", from.string(), lock_failure.what());
        return !bring_store;
    }
    if (bring_store) log_info("progress kept in {} is moved to {}", from.string(), to.string());
    return true;
}

}  // namespace we
