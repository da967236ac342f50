#include "platform/sqlite_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <vector>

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
    if (::access(folder.c_str(), W_OK) != 0) return save_trouble::read_only;
    const auto store = folder / store_name;
    if (fs::exists(store, absent) && ::access(store.c_str(), W_OK) != 0) return save_trouble::file_read_only;
    return save_trouble::disk_failing;
}

/// What SQLite says of a write that it refused, where it says more than the disk shows.
struct refusal {
    int code;
    save_trouble trouble;
};

constexpr refusal refusals[] = {
    {SQLITE_FULL, save_trouble::disk_full},     {SQLITE_READONLY, save_trouble::file_read_only},
    {SQLITE_BUSY, save_trouble::locked},        {SQLITE_LOCKED, save_trouble::locked},
    {SQLITE_CONSTRAINT, save_trouble::refused},
};

/// Why a write failed: what the disk shows (a folder gone or read-only), or else what SQLite said of it, or of the
/// system's answer when it could not write. `database` is the store that was written, if it is still open.
save_trouble trouble_of(const std::exception& failure, const fs::path& folder, sqlite3* database) {
    const auto on_disk = trouble_at(folder);
    const auto* said = dynamic_cast<const SQLite::Exception*>(&failure);
    if (on_disk != save_trouble::disk_failing || !said) return on_disk;
    const int code = said->getErrorCode() & 0xff;
    if (const auto* found = std::ranges::find(refusals, code, &refusal::code); found != std::end(refusals)) {
        return found->trouble;
    }
    const int system_error = code == SQLITE_IOERR && database ? sqlite3_system_errno(database) : 0;
    return system_error == ENOSPC || system_error == EDQUOT ? save_trouble::disk_full : save_trouble::disk_failing;
}

/// The layout of the store that this game writes. A newer version may add to it: columns that it can leave empty,
/// other tables.
constexpr const char* table_name = "preferences";
constexpr const char* columns_read[] = {"key", "type", "value"};
constexpr const char* make_table =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, type TEXT NOT NULL, value) WITHOUT ROWID";

std::string quoted_list(const std::vector<std::string>& names) {
    std::string list;
    for (const auto& name : names) list += fmt::format("{}\"{}\"", list.empty() ? "" : ", ", name);
    return list;
}

/// Why this game cannot read and write the store as it stands; empty when it can. A store without tables is new.
std::string unknown_layout(const SQLite::Database& database) {
    std::vector<std::string> tables;
    SQLite::Statement table_names(database,
                                  "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    while (table_names.executeStep()) tables.push_back(table_names.getColumn(0).getString());
    if (tables.empty()) return {};
    if (std::ranges::find(tables, table_name) == tables.end()) {
        return fmt::format("it has no table \"{}\", but {}", table_name, quoted_list(tables));
    }
    std::set<std::string> missing(std::begin(columns_read), std::end(columns_read));
    std::vector<std::string> keys;
    SQLite::Statement columns(database, fmt::format("PRAGMA table_info({})", table_name));
    while (columns.executeStep()) {
        const auto name = columns.getColumn(1).getString();
        const bool must_be_filled = columns.getColumn(3).getInt() != 0 && columns.getColumn(4).isNull();
        const bool in_the_key = columns.getColumn(5).getInt() != 0;
        if (in_the_key) keys.push_back(name);
        if (missing.erase(name) == 0 && must_be_filled && !in_the_key) {
            return fmt::format("the column \"{}\" of \"{}\" must be filled, which this game cannot do", name,
                               table_name);
        }
    }
    if (!missing.empty()) return fmt::format("\"{}\" has no column \"{}\"", table_name, *missing.begin());
    if (keys != std::vector<std::string>{"key"}) {
        return fmt::format("\"{}\" is keyed by {} in place of \"key\"", table_name, quoted_list(keys));
    }
    return {};
}

/// Throws SQLite::Exception, as for damage, when the store cannot be played as it is.
void check_store(SQLite::Database& database) {
    const auto verdict = database.execAndGet("PRAGMA quick_check(1)").getString();
    if (verdict != "ok") throw SQLite::Exception("it fails the integrity check", SQLITE_CORRUPT);
    if (const auto why = unknown_layout(database); !why.empty()) {
        throw SQLite::Exception("it is of a layout that this game does not know: " + why, SQLITE_NOTADB);
    }
}

/// A link counts as what is there, even one that leads nowhere.
bool is_there(const fs::path& file) {
    std::error_code absent;
    return fs::exists(fs::symlink_status(file, absent));
}

/// A name beside the file that nothing has: `why` is "damaged", "replaced" or "kept".
std::string free_name(const fs::path& file, std::string_view why) {
    std::string aside;
    for (int number = 1; aside.empty() || is_there(aside); ++number) {
        aside = fmt::format("{}.{}-{}", file.string(), why, number);
    }
    return aside;
}

/// Keeps the file, and its journal if it has one, under a new name beside it.
fs::path move_aside(const fs::path& file, std::string_view why) {
    const auto aside = free_name(file, why);
    for (const char* companion : {"-wal", "-shm", ""}) {
        if (is_there(file.string() + companion)) fs::rename(file.string() + companion, aside + companion);
    }
    return aside;
}

/// The store file as this game last left it, to tell it from one put in its place or written over by other means.
struct file_mark {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
};

std::optional<file_mark> mark_of(const fs::path& file) {
    struct stat found {};
    if (::stat(file.c_str(), &found) != 0) return std::nullopt;
    return file_mark{found.st_dev, found.st_ino, found.st_size, found.st_mtim};
}

/// What stands at the store's path, against what this game last left there.
enum class found_store { ours, gone, replaced, written_over };

found_store compare(const std::optional<file_mark>& now, const std::optional<file_mark>& left) {
    if (!now) return found_store::gone;
    if (!left || now->device != left->device || now->inode != left->inode) return found_store::replaced;
    const bool same = now->size == left->size && now->modified.tv_sec == left->modified.tv_sec &&
                      now->modified.tv_nsec == left->modified.tv_nsec;
    return same ? found_store::ours : found_store::written_over;
}

/// Another game has held the folder or saved in the store since this one did.
struct store_shared : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class sqlite_store final : public preference_store {
public:
    /// Throws data_folder_in_use.
    sqlite_store(const fs::path& folder, const fs::path& earlier_folder) : folder_(folder), file_(folder / store_name) {
        if (!take_a_folder(earlier_folder)) return;
        try {
            open_or_start_afresh();
        } catch (const std::exception& failure) {
            const auto why = trouble_of(failure, folder_, database_ ? database_->getHandle() : nullptr);
            database_.reset();
            log_error("{}: cannot save progress, which is only read until it can be: {}", file_.string(),
                      failure.what());
            read_only(why);
        }
    }
    ~sqlite_store() override {
        // However the game ends, as EXIT does it: a folder gone meanwhile is made anew with all that is in play.
        flush();
        let_go();
    }

    std::string damaged_copy() const override { return damaged_copy_; }
    std::string kept_aside() const override { return kept_file_; }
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

    bool commit() override { return write(false); }
    bool flush() override { return write(true); }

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
            damaged_copy_ = move_aside(file_, "damaged").string();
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

    /// A store in play is checked at every write, and with nothing to write when asked: its folder must still be
    /// the one this game holds, and its file the one this game left.
    bool write(bool even_with_nothing_waiting) {
        if (shared_) {
            keep_aside();
            return false;
        }
        if (unsaved_keys_.empty() && !even_with_nothing_waiting) return true;
        bool reopening = false;
        try {
            const bool folder_anew = hold_the_folder();
            if (database_) check_the_open_store(folder_anew);
            reopening = !database_;
            if (reopening) reopen(folder_anew);
            if (!unsaved_keys_.empty()) save();
            unsaved_keys_.clear();
            trouble_ = save_trouble::none;
        } catch (const data_folder_in_use& failure) {
            stop_saving(failure.what());
        } catch (const store_shared& failure) {
            stop_saving(failure.what());
        } catch (const std::exception& failure) {
            if (trouble_ == save_trouble::none) {
                log_error("{}: cannot save progress: {}", file_.string(), failure.what());
            }
            trouble_ = trouble_of(failure, folder_, database_ ? database_->getHandle() : nullptr);
            if (reopening) database_.reset();
        }
        return trouble_ == save_trouble::none;
    }

    /// A folder made anew, moved or replaced is locked anew before anything is written in it. Tells whether it was.
    bool hold_the_folder() {
        if (lock_ && lock_->still_at(folder_)) return false;
        lock_.reset();
        take_folder();
        return true;
    }

    /// Keeps the open store if it is still the one at its path, and otherwise leaves the path to a new one.
    void check_the_open_store(bool folder_anew) {
        const auto found = compare(mark_of(file_), mark_);
        if (found != found_store::gone && found != found_store::replaced && data_version() != data_version_) {
            throw store_shared("another game has saved in its store");
        }
        if (found == found_store::ours) return;
        refuse_a_store_made_by_another(found, folder_anew);
        let_go();
        // This game's journal beside the path belongs to the file that was there: played back over a new store or
        // one put in its place, it would mix the two.
        std::error_code absent;
        for (const char* companion : {"-wal", "-shm"}) fs::remove(file_.string() + companion, absent);
        log_warning("{} has been {} while in play, and is made anew with all the progress in play", file_.string(),
                    found == found_store::gone ? "removed or moved" : "replaced");
        mark_.reset();
        for (const auto& [key, value] : cache_.values) unsaved_keys_.insert(key);
    }

    /// In a folder made anew, a store that this game did not leave there is likelier another game's than a copy.
    static void refuse_a_store_made_by_another(found_store found, bool folder_anew) {
        if (folder_anew && found != found_store::gone) throw store_shared("another game has made its store anew");
    }

    /// A store that this game did not leave at its path is never written into: it is kept aside.
    void reopen(bool folder_anew) {
        if (damaged_in_place_) {
            damaged_copy_ = move_aside(file_, "damaged").string();
            damaged_in_place_ = false;
            log_warning("the damaged {} is now kept as {}", file_.string(), damaged_copy_);
        }
        const auto found = compare(mark_of(file_), mark_);
        if (found == found_store::replaced || found == found_store::written_over) {
            refuse_a_store_made_by_another(found, folder_anew);
            const auto aside = move_aside(file_, "replaced");
            log_warning(
                "{} is not the store this game played from. It is kept as {}, and all the progress in play "
                "is saved afresh.",
                file_.string(), aside.string());
            for (const auto& [key, value] : cache_.values) unsaved_keys_.insert(key);
        }
        open_for_writing();
    }

    /// After this, nothing more is saved in this run: what this game holds is older than what the other saved.
    void stop_saving(const std::string& why) {
        log_error("{}: progress is no longer saved in this run, as another game uses its folder: {}", file_.string(),
                  why);
        shared_ = true;
        trouble_ = save_trouble::held_elsewhere;
        let_go();
        lock_.reset();
        keep_aside();
    }

    /// Progress that can no longer be saved in the store is kept whole in a file of its own beside it, as a store
    /// put in its place is, and each later write goes there too: it is never dropped. A kept file taken away (deleted,
    /// written over, or another put in its place) is written anew under a free name, so that the file named holds
    /// what it is said to keep.
    void keep_aside() {
        if (kept_ && compare(mark_of(kept_file_), kept_mark_) != found_store::ours) {
            log_warning("{} has been changed by other means, and the progress in play is kept anew", kept_file_);
            kept_.reset();
            kept_file_.clear();
        }
        if (kept_ && unsaved_keys_.empty()) return;
        try {
            if (!kept_) {
                kept_file_ = free_name(file_, "kept");
                kept_.emplace(kept_file_, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
                kept_->exec(make_table);
                for (const auto& [key, value] : cache_.values) unsaved_keys_.insert(key);
                log_warning("{}: the progress in play is kept as {}", file_.string(), kept_file_);
            }
            save_rows(*kept_);
            kept_mark_ = mark_of(kept_file_);
            unsaved_keys_.clear();
        } catch (const std::exception& failure) {
            // Tried again whole, under another name, at the next write.
            log_error("{}: the progress in play cannot be kept aside either: {}", file_.string(), failure.what());
            kept_.reset();
            kept_file_.clear();
        }
    }

    /// Closing a store writes its journal into it and removes the journal by its name, which is right only while the
    /// file at its path is still the one this game left there: else it would write into a store put in its place, or
    /// take another game's journal from under it.
    void let_go() {
        if (!database_) return;
        if (compare(mark_of(file_), mark_) != found_store::ours) {
            sqlite3_db_config(database_->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        database_.reset();
    }

    int data_version() { return database_->execAndGet("PRAGMA data_version").getInt(); }

    /// What the next write compares the store with.
    void note_what_is_left() {
        mark_ = mark_of(file_);
        data_version_ = data_version();
    }

    void open_for_writing() {
        database_.emplace(file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // SQLite opens a file that it may not write for reading instead, and says so only at the first write.
        if (sqlite3_db_readonly(database_->getHandle(), "main") == 1) {
            throw SQLite::Exception("it may only be read", SQLITE_READONLY);
        }
        // A new store has nothing to lose, and waiting for the disk would hold up the first frame.
        if (fs::file_size(file_) == 0) database_->exec("PRAGMA synchronous = OFF");
        // Looked at before anything is written, so that a store kept aside stays as it was found.
        check_store(*database_);
        database_->exec("PRAGMA journal_mode = WAL");
        database_->exec(make_table);
        database_->exec("PRAGMA synchronous = NORMAL");
    }

    void load() {
        cache_.delete_all();
        open_for_writing();
        read_rows(*database_);
        note_what_is_left();
    }

    /// Plays on with what the store holds, if it can be read at all. Each commit tries to write again.
    void read_only(save_trouble why) {
        trouble_ = why;
        std::error_code absent;
        if (fs::file_size(file_, absent) == 0 || absent) {
            if (!absent) mark_ = mark_of(file_);
            return;
        }
        try {
            const auto read = mark_of(file_);
            SQLite::Database reader("file:" + file_.string() + "?immutable=1", SQLite::OPEN_READONLY | SQLITE_OPEN_URI);
            check_store(reader);
            read_rows(reader);
            mark_ = read;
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
        save_rows(*database_);
        note_what_is_left();
    }

    void save_rows(SQLite::Database& database) const {
        SQLite::Transaction transaction(database);
        SQLite::Statement put(database, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?, ?, ?)");
        SQLite::Statement erase(database, "DELETE FROM preferences WHERE key = ?");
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
    std::optional<file_mark> mark_;  ///< of the file that this game last read or wrote
    int data_version_ = 0;
    bool shared_ = false;                   ///< with another game, so that nothing more is saved in the store
    std::optional<SQLite::Database> kept_;  ///< where the progress in play goes instead
    std::string kept_file_;
    std::optional<file_mark> kept_mark_;  ///< of the kept file as this game left it
    memory_store cache_;
    std::set<std::string> unsaved_keys_;
    save_trouble trouble_ = save_trouble::none;
};

}  // namespace

std::unique_ptr<preference_store> open_sqlite_store(const fs::path& data_dir, const fs::path& earlier_dir) {
    return std::make_unique<sqlite_store>(data_dir, earlier_dir);
}

}  // namespace we
