/*
 * Reads a game's store, and turns whatever stands at a data folder into one text, so that two
 * endings can be compared as strings. Files are opened read-only, so that looking changes nothing.
 */
#include "play/reliability/stored_rows.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "base/files.h"

namespace we {

namespace fs = std::filesystem;

stored_rows rows_of(const fs::path& file) {
    SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement rows(database, "SELECT key, type, value FROM preferences");
    stored_rows found;
    while (rows.executeStep()) {
        found[rows.getColumn(0).getString()] = rows.getColumn(1).getString() + " " + rows.getColumn(2).getString();
    }
    return found;
}

std::string left_at(const fs::path& data_dir) {
    if (fs::is_regular_file(data_dir)) return "a file holding \"" + read_file(data_dir) + "\"";
    const auto store = data_dir / "preferences.sqlite";
    if (!fs::exists(store)) return fs::exists(data_dir) ? "a folder without a store" : "nothing";
    // The check's result opens the text, so a damaged store differs from a whole one. The map
    // gives the rows in key order, whatever their order in the table.
    std::string left = SQLite::Database(store.string(), SQLite::OPEN_READONLY).execAndGet("PRAGMA integrity_check");
    for (const auto& [key, value] : rows_of(store)) left.append("\n").append(key).append(": ").append(value);
    return left;
}

}  // namespace we
