#include "platform/sqlite_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <unistd.h>

#include <set>

#include "base/log.h"
#include "platform/folder_lock.h"
#include "platform/progress_move.h"

namespace we {
namespace {

namespace fs = std::filesystem;

constexpr const char* store_name = "preferences.sqlite";

/// The names in the "type" column, in the order of stored_value's alternatives.
constexpr const char* type_names[] = {"int", "float", "text", "bool"};

std::optional<stored_value> value_of(const std::string& type, const SQLite::Column& value) {
    // The column holds 64 bits: a number past an int's is unreadable, never cut to its low bits.
    if (type == "int" && value.isInteger() && value.getInt64() == static_cast<int>(value.getInt64())) {
        return value.getInt();
    }
    if (type == "float" && value.isFloat()) return static_cast<float>(value.getDouble());
    if (type == "text" && value.isText()) return value.getString();
    if (type == "bool" && value.isInteger()) return value.getInt64() != 0;
    return std::nullopt;
}

/// As opposed to a full disk or a missing permission, which a fresh start would not cure.
bool means_damage(const SQLite::Exception& failure) {
    const int code = failure.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

/// Read from the disk as it stands after a write failed, so that the player is told what is so.
save_trouble trouble_at(const fs::path& folder) {
    std::error_code absent;
    if (folder.empty()) return save_trouble::folder_not_made;
    for (auto place = folder; !place.empty(); place = place.parent_path()) {
        const auto kind = fs::status(place, absent).type();
        if (kind == fs::file_type::directory) break;
        if (kind != fs::file_type::not_found) return save_trouble::file_in_place;
        if (place == place.parent_path()) break;
    }
    if (!fs::is_directory(folder, absent)) return save_trouble::folder_not_made;
    const auto store = folder / store_name;
    if (::access(folder.c_str(), W_OK) != 0 || (fs::exists(store, absent) && ::access(store.c_str(), W_OK) != 0)) {
        return save_trouble::read_only;
    }
    return save_trouble::disk_failing;
}

fs::path move_aside(const fs::path& file) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    for (const char* companion : {"-wal", "-shm", ""}) {
        if (fs::exists(file.string() + companion)) fs::rename(file.string() + companion, aside + companion);
    }
    return aside;
}

class sqlite_store final : public preference_store {
public:
    /// Throws data_folder_in_use.
    sqlite_store(const fs::path& folder, const fs::path& earlier_folder) : folder_(folder), file_(folder / store_name) {
        if (!take_a_folder(earlier_folder)) return;
        try {
            open_or_start_afresh();
        } catch (const std::exception& failure) {
            database_.reset();
            log_error("{}: cannot save progress, which is only read until it can be: {}", file_.string(),
                      failure.what());
            read_only();
        }
    }
    ~sqlite_store() override { commit(); }

    std::string damaged_copy() const override { return damaged_copy_; }
    std::string where() const override { return folder_.string(); }

    std::optional<stored_value> get(std::string_view key) const override { return cache_.get(key); }

    bool set(std::string_view key, stored_value value) override {
        if (cache_.get(key) != value) {
            cache_.set(key, std::move(value));
            unsaved_keys_.emplace(key);
        }
        return trouble_ == save_trouble::none;
    }

    bool delete_key(std::string_view key) override {
        if (cache_.values.erase(std::string(key)) > 0) unsaved_keys_.emplace(key);
        return trouble_ == save_trouble::none;
    }

    bool delete_all() override {
        for (const auto& [key, value] : cache_.values) unsaved_keys_.insert(key);
        cache_.delete_all();
        return trouble_ == save_trouble::none;
    }

    save_trouble trouble() const override { return trouble_; }

    bool commit() override {
        if (unsaved_keys_.empty()) return true;
        if (database_ && has_moved()) start_anew();
        const bool reopening = !database_;
        try {
            if (reopening) reopen();
            save();
            unsaved_keys_.clear();
            trouble_ = save_trouble::none;
        } catch (const std::exception& failure) {
            if (reopening) database_.reset();
            if (trouble_ == save_trouble::none) {
                log_error("{}: cannot save progress: {}", file_.string(), failure.what());
            }
            trouble_ =
                dynamic_cast<const data_folder_in_use*>(&failure) ? save_trouble::held_elsewhere : trouble_at(folder_);
        }
        return trouble_ == save_trouble::none;
    }

private:
    /// False when progress can be kept in neither; nothing is read then.
    bool take_a_folder(const fs::path& earlier_folder) {
        try {
            take_folder();
            if (!bring_progress(earlier_folder, folder_)) play_from(earlier_folder);
            return true;
        } catch (const data_folder_in_use&) {
            throw;
        } catch (const std::exception& failure) {
            log_error("progress cannot be kept in \"{}\", and is not saved until it can be: {}", folder_.string(),
                      failure.what());
        }
        // Progress kept where it was before is played there rather than left unseen.
        std::error_code absent;
        if (!earlier_folder.empty() && fs::exists(earlier_folder / store_name, absent)) {
            try {
                play_from(earlier_folder);
                return true;
            } catch (const data_folder_in_use&) {
                throw;
            } catch (const std::exception&) {
                lock_.reset();
            }
        }
        trouble_ = trouble_at(folder_);
        return false;
    }

    void take_folder() {
        if (folder_.empty()) throw std::runtime_error("there is no home folder to keep it in: give --data-dir");
        fs::create_directories(folder_);
        lock_.emplace(folder_);
    }

    /// This time only: the store could not be brought from there.
    void play_from(const fs::path& folder) {
        lock_.reset();
        folder_ = folder;
        file_ = folder / store_name;
        lock_.emplace(folder_);
    }

    void open_or_start_afresh() {
        try {
            load();
        } catch (const SQLite::Exception& failure) {
            if (!means_damage(failure)) throw;
            database_.reset();
            set_aside(failure.what());
            if (damaged_in_place_) return;
            load();
        }
    }

    /// A damaged store that cannot be moved aside is left as it is, and nothing is saved over it until it can be.
    void set_aside(const std::string& damage) {
        cache_.delete_all();
        try {
            damaged_copy_ = move_aside(file_).string();
            damaged_in_place_ = false;
            log_warning("{} is damaged ({}). It is kept as {}, and the game starts afresh.", file_.string(), damage,
                        damaged_copy_);
        } catch (const fs::filesystem_error& failure) {
            damaged_copy_ = file_.string();
            damaged_in_place_ = true;
            trouble_ = trouble_at(folder_);
            log_warning(
                "{} is damaged ({}) and cannot be moved aside ({}). It is left as it is, and the game starts "
                "afresh without saving.",
                file_.string(), damage, failure.code().message());
        }
    }

    /// Whether the open file is no longer the one at its path: removed, moved or replaced, or its folder with it.
    /// Writes to it would reach nothing that a restart reads.
    bool has_moved() {
        int moved = 0;
        return sqlite3_file_control(database_->getHandle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
               moved != 0;
    }

    /// Everything in play is written to a new store at the same path.
    void start_anew() {
        log_warning("{} has been removed or moved while in play, and is made anew with all the progress in play",
                    file_.string());
        database_.reset();
        for (const auto& [key, value] : cache_.values) unsaved_keys_.insert(key);
    }

    /// What a commit does first when the store could not be written before, or is to be made anew.
    void reopen() {
        if (!lock_ || !lock_->still_at(folder_)) {
            lock_.reset();
            take_folder();
        }
        if (damaged_in_place_) {
            damaged_copy_ = move_aside(file_).string();
            damaged_in_place_ = false;
            log_warning("the damaged {} is now kept as {}", file_.string(), damaged_copy_);
        }
        open_for_writing();
    }

    void open_for_writing() {
        database_.emplace(file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // A new store has nothing to lose, and waiting for the disk would hold up the first frame.
        if (fs::file_size(file_) == 0) database_->exec("PRAGMA synchronous = OFF");
        database_->exec(
            "PRAGMA journal_mode = WAL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, type TEXT NOT NULL, value) WITHOUT ROWID;"
            "PRAGMA synchronous = NORMAL");
    }

    void load() {
        cache_.delete_all();
        open_for_writing();
        check_integrity(*database_);
        read_rows(*database_);
    }

    static void check_integrity(SQLite::Database& database) {
        const auto verdict = database.execAndGet("PRAGMA quick_check(1)").getString();
        if (verdict != "ok") throw SQLite::Exception("it fails the integrity check", SQLITE_CORRUPT);
    }

    /// Plays on with what the store holds, if it can be read at all. Each commit tries to write again.
    void read_only() {
        trouble_ = trouble_at(folder_);
        std::error_code absent;
        if (fs::file_size(file_, absent) == 0 || absent) return;
        try {
            SQLite::Database reader("file:" + file_.string() + "?immutable=1", SQLite::OPEN_READONLY | SQLITE_OPEN_URI);
            check_integrity(reader);
            read_rows(reader);
        } catch (const SQLite::Exception& failure) {
            if (means_damage(failure)) return set_aside(failure.what());
            log_warning("{} cannot be read either ({}). The game starts afresh.", file_.string(), failure.what());
            cache_.delete_all();
        }
    }

    void read_rows(const SQLite::Database& database) {
        SQLite::Statement rows(database, "SELECT key, type, value FROM preferences");
        while (rows.executeStep()) {
            const auto key = rows.getColumn(0).getString();
            if (auto value = value_of(rows.getColumn(1).getString(), rows.getColumn(2))) {
                cache_.set(key, std::move(*value));
            } else {
                log_warning("{}: the value of \"{}\" is unreadable and is ignored", file_.string(), key);
            }
        }
    }

    void save() {
        SQLite::Transaction transaction(*database_);
        SQLite::Statement put(*database_, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?, ?, ?)");
        SQLite::Statement erase(*database_, "DELETE FROM preferences WHERE key = ?");
        for (const auto& key : unsaved_keys_) {
            const auto value = cache_.get(key);
            auto& statement = value ? put : erase;
            statement.bind(1, key);
            if (value) {
                statement.bind(2, type_names[value->index()]);
                std::visit([&](const auto& held) { statement.bind(3, held); }, *value);
            }
            statement.exec();
            statement.reset();
        }
        transaction.commit();
    }

    fs::path folder_;
    fs::path file_;
    std::optional<folder_lock> lock_;
    std::string damaged_copy_;
    bool damaged_in_place_ = false;
    std::optional<SQLite::Database> database_;
    memory_store cache_;
    std::set<std::string> unsaved_keys_;
    save_trouble trouble_ = save_trouble::none;
};

}  // namespace

std::unique_ptr<preference_store> open_sqlite_store(const fs::path& data_dir, const fs::path& earlier_dir) {
    return std::make_unique<sqlite_store>(data_dir, earlier_dir);
}

}  // namespace we
