/*
 * Puts a preference store on temporary folders and checks what reaches the disk when folders,
 * files, locks or SQLite itself stand in the way. The recovery tests share one path: open a store,
 * raise an obstacle, see commit() return false while the values stay in memory, lift the obstacle
 * and see the same store save without being reopened. They then reset it and open the folder again
 * to read what was really saved. The reset comes first because a folder still held by one store
 * refuses a second. Two helpers make trouble from inside: one swaps SQLite's write function, the
 * other alters the table layout of a closed store.
 */
#include "platform/sqlite_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <map>

#include "base/files.h"
#include "base/input_error.h"
#include "base/log.h"
#include "support/environment.h"
#include "support/folders.h"

namespace we {
namespace {

namespace fs = std::filesystem;

struct sqlite_store : testing::Test {
    // Used as open()->..., the store lives to the end of that statement, so the line opens, acts
    // and closes. Values set that way are there for the next open() without a commit(), so closing
    // must save them.
    auto open() const { return open_sqlite_store(folder.path()); }

    test::temporary_folder folder;
};

TEST_F(sqlite_store, keeps_values_with_their_types_and_forgets_deleted_ones) {
    // Four values that all look like one, so a store that dropped the type would mix them up. The
    // last key would break a statement glued together from strings. Its value has a null byte
    // inside: two letters of two bytes, the null and the x make 6, and without that length the
    // string would end at the null.
    const std::map<std::string, stored_value> values{
        {"int", 1}, {"bool", true}, {"float", 1.0f}, {"digits", "1"}, {"'; --", std::string("گل\0x", 6)}};
    // A new store for each write, and no reading before all are written, so a later write must
    // also leave the earlier ones alone.
    for (const auto& [key, value] : values) open()->set(key, value);
    for (const auto& [key, value] : values) EXPECT_EQ(open()->get(key), value) << key;

    open()->delete_key("int");
    EXPECT_FALSE(open()->has_key("int"));
    EXPECT_TRUE(open()->has_key("bool"));
    open()->delete_all();
    EXPECT_FALSE(open()->has_key("bool"));
}

TEST_F(sqlite_store, a_kill_loses_only_the_open_frame_and_frees_the_folder) {
    // EXPECT_EXIT runs this in a child process. The 10 is committed; the 0 and "bought" are set
    // after it and belong to the frame still open, so they must be gone afterwards.
    const auto play_until_killed = [&] {
        const auto store = open();
        store->set_int("coins", 10);
        store->commit();
        store->set_int("coins", 0);
        store->set_bool("bought", true);
        // SIGKILL cannot be caught, so the store's destructor does not run and cannot save the
        // open frame or give the folder back.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(play_until_killed(), testing::KilledBySignal(SIGKILL), "");
    // This would throw data_folder_in_use if the hold on the folder outlived the killed process.
    EXPECT_EQ(open()->get_int("coins"), 10);
    EXPECT_FALSE(open()->has_key("bought"));
}

TEST_F(sqlite_store, refuses_a_second_game) {
    // Named so that it stays open: a temporary would have released the folder before the next
    // line.
    const auto first = open();
    EXPECT_THROW(open(), data_folder_in_use);
}

TEST_F(sqlite_store, plays_on_without_saving_in_a_folder_that_cannot_be_used) {
    const auto file = folder.write("a file", "");
    // A plain file where the folder should be, and a path that leads through that file. Neither
    // can become a folder, whatever rights the test runs with.
    for (const auto& unusable : {file, file / "word-equations"}) {
        const log_capture log;
        std::unique_ptr<preference_store> store;
        ASSERT_NO_THROW(store = open_sqlite_store(unusable)) << unusable;
        EXPECT_FALSE(store->set_int("coins", 10));
        EXPECT_EQ(store->get_int("coins"), 10) << "play goes on from memory";
        EXPECT_FALSE(store->commit());
        EXPECT_EQ(store->damaged_copy(), "");
        // The failed opening, write and commit together make one report, not three.
        ASSERT_EQ(log.problems.size(), 1u);
        EXPECT_NE(log.problems.front().find(unusable.string()), std::string::npos) << log.problems.front();
    }
    EXPECT_EQ(read_file(file), "");
}

TEST_F(sqlite_store, saves_once_a_folder_that_could_not_be_made_can_be) {
    const auto home = folder.path() / "home";
    fs::create_directory(home);
    // Permission bits do not hold root back, so the steps that rely on them go through this
    // helper.
    test::expect_unprivileged(folder.path(), [&] {
        // Without the write bit the folder can still be entered and listed, but nothing can be
        // made in it, so the first missing level, .local, already fails.
        fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec);
        const log_capture log;
        auto store = open_sqlite_store(home / ".local/share/word-equations");
        store->set_int("coins", 10);
        EXPECT_FALSE(store->commit());
        EXPECT_EQ(log.problems.size(), 1u);
        fs::permissions(home, fs::perms::owner_all);
        // The same store must now make all three missing levels and save the coins that it has
        // held in memory.
        EXPECT_TRUE(store->commit());
        store.reset();
        EXPECT_EQ(open_sqlite_store(home / ".local/share/word-equations")->get_int("coins"), 10);
    });
}

TEST_F(sqlite_store, leaves_a_damaged_store_that_cannot_be_moved_and_moves_it_once_it_can) {
    const std::string damaged(500, 'x');
    const auto file = folder.write("preferences.sqlite", damaged);
    test::expect_unprivileged(folder.path(), [&] {
        // Moving a file takes write permission on its folder, not on the file. The damaged store
        // can therefore be read and recognised, but not renamed.
        fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
        const log_capture log;
        auto store = open();
        EXPECT_EQ(store->damaged_copy(), file.string()) << "kept where it is";
        EXPECT_FALSE(store->set_int("coins", 10));
        EXPECT_FALSE(store->commit());
        EXPECT_EQ(read_file(file), damaged);
        ASSERT_EQ(log.problems.size(), 1u);
        EXPECT_NE(log.problems.front().find("cannot be moved aside"), std::string::npos) << log.problems.front();

        fs::permissions(folder.path(), fs::perms::owner_all);
        // One commit does both steps in order: the damaged file goes aside, then a new store is
        // written under its name. The coins refused earlier are in it, as the reopening below
        // shows.
        EXPECT_TRUE(store->commit());
        EXPECT_EQ(read_file(file.string() + ".damaged-1"), damaged);
        store.reset();
        EXPECT_EQ(open()->get_int("coins"), 10);
    });
}

TEST_F(sqlite_store, moves_each_damaged_store_aside) {
    open()->set_int("coins", 10);
    EXPECT_EQ(open()->damaged_copy(), "");
    const auto sound = read_file(folder.path() / "preferences.sqlite");
    const auto half = sound.size() / 2;
    int number = 0;
    // The first is no database from its first byte. The second keeps a valid beginning and the
    // full length, so a look at the header alone would accept it: of 8192 bytes, 4096 are sound
    // and 4096 are x.
    for (const auto& damaged : {std::string(500, 'x'), sound.substr(0, half) + std::string(half, 'x')}) {
        const auto file = folder.write("preferences.sqlite", damaged);
        const log_capture log;
        const auto store = open();
        EXPECT_FALSE(store->has_key("coins"));
        EXPECT_EQ(log.problems.size(), 1u);
        // The first damaged file stays in the folder, so the second must take the next free
        // number, .damaged-2, and not overwrite it.
        const auto aside = file.string() + ".damaged-" + std::to_string(++number);
        EXPECT_EQ(store->damaged_copy(), aside);
        EXPECT_EQ(read_file(aside), damaged);
    }
}

TEST_F(sqlite_store, one_that_cannot_be_written_when_opened_is_read_and_saved_once_it_can_be) {
    open()->set_int("coins", 10);
    const log_capture log;

    // Held in an optional so that reset() can end the full disk in the middle of the test while
    // the store lives on.
    std::optional<test::full_disk> full(std::in_place);
    std::unique_ptr<preference_store> store;
    EXPECT_NO_THROW(store = open());
    // The comma drops what set_int returns, so this holds the result of commit(). The check before
    // it keeps a failed opening from being used through a null pointer.
    const bool saved = store && (store->set_int("gems", 2), store->commit());
    full.reset();
    ASSERT_TRUE(store);
    EXPECT_FALSE(saved);
    EXPECT_EQ(store->get_int("coins"), 10);
    ASSERT_EQ(log.problems.size(), 1u);
    EXPECT_NE(log.problems.front().find("only read until it can be"), std::string::npos) << log.problems.front();

    EXPECT_TRUE(store->commit());
    store.reset();
    EXPECT_EQ(open()->get_int("gems"), 2);
}

TEST_F(sqlite_store, reports_a_failed_write_once_and_tries_it_again) {
    auto store = open();
    const log_capture log;

    store->set_int("coins", 10);
    std::optional<test::full_disk> full(std::in_place);
    // Each call is reached only if the one before it returned false, so a false result means that
    // all three were tried and all three failed.
    const bool any_succeeded = store->commit() || store->set_int("gems", 2) || store->commit();
    full.reset();
    EXPECT_FALSE(any_succeeded);
    EXPECT_EQ(log.problems.size(), 1u);

    EXPECT_TRUE(store->commit());
    store.reset();
    EXPECT_EQ(open()->get_int("coins"), 10);
}

TEST_F(sqlite_store, makes_a_store_removed_in_play_anew_with_all_that_is_in_play) {
    const auto data = folder.path() / "data";
    // One way to lose the store. When until_mended is none, the next commit must repair the loss
    // by itself and mend has nothing to do; otherwise the commit must fail with that trouble until
    // mend has run.
    struct removal {
        const char* what;
        std::function<void()> remove;
        save_trouble until_mended = save_trouble::none;
        std::function<void()> mend = [] {};
    };
    const removal removals[] = {
        {"the folder", [&] { fs::remove_all(data); }},
        {"the store alone", [&] { fs::remove(data / "preferences.sqlite"); }},
        {"the folder, moved away", [&] { fs::rename(data, folder.path() / "elsewhere"); }},
        {"the folder, with a file in its place",
         [&] {
             fs::remove_all(data);
             folder.write("data", "");
         },
         save_trouble::file_in_place, [&] { fs::remove(data); }},
        {"the folder above, with a file in its place",
         [&] {
             fs::remove_all(data);
             fs::rename(folder.write("data-file", ""), data);
         },
         save_trouble::file_in_place, [&] { fs::remove(data); }},
    };
    for (const auto& each : removals) {
        SCOPED_TRACE(each.what);
        // What an earlier round left is cleared first; a folder still at "elsewhere" with files in
        // it would make the rename of the moving case fail.
        fs::remove_all(folder.path() / "elsewhere");
        fs::remove_all(data);
        const log_capture log;
        auto store = open_sqlite_store(data);
        store->set_int("coins", 10);
        store->set_int("gems", 2);
        ASSERT_TRUE(store->commit());
        each.remove();

        // Only the coins change after the removal. The gems read back as 2 at the end, so the new
        // store must be filled with everything in memory and not just with the latest change.
        store->set_int("coins", 20);
        const bool mended_at_once = each.until_mended == save_trouble::none;
        EXPECT_EQ(store->commit(), mended_at_once);
        EXPECT_EQ(store->trouble(), each.until_mended);
        each.mend();
        EXPECT_TRUE(store->commit());
        EXPECT_EQ(store->trouble(), save_trouble::none);
        store.reset();
        const auto restarted = open_sqlite_store(data);
        EXPECT_EQ(restarted->get_int("coins"), 20);
        EXPECT_EQ(restarted->get_int("gems"), 2);
        EXPECT_FALSE(log.problems.empty()) << "the log tells of it";
    }
}

// Two games on one folder, as when its lock went with the folder: the one that finds the other's store saves nothing
// over it, and keeps all that it plays beside it, to the last write.
TEST_F(sqlite_store, keeps_all_that_it_plays_beside_the_store_of_another_game_that_took_its_folder) {
    const auto data = folder.path() / "data";
    const log_capture log;
    auto first = open_sqlite_store(data);
    first->set_int("coins", 600);
    first->set_text("theme", "lagoon");
    ASSERT_TRUE(first->commit());
    fs::remove_all(data);
    auto second = open_sqlite_store(data);
    second->set_int("coins", 800);
    ASSERT_TRUE(second->commit());

    // This is the first write since the folder went, and its commit meets the second game's store.
    first->set_int("gems", 2);
    EXPECT_FALSE(first->commit());
    EXPECT_EQ(first->trouble(), save_trouble::held_elsewhere);
    const auto kept = first->kept_aside();
    EXPECT_EQ(kept, (data / "preferences.sqlite.kept-1").string());
    first->set_int("coins", 550);  // played on
    // False although the 550 does get written: it goes to the file kept aside, while the store
    // proper still belongs to the other game.
    EXPECT_FALSE(first->flush());
    // Both stores close before the files are used again: the copy below must hold the last write,
    // and opening the data folder must not find it in use.
    first.reset();
    second.reset();

    // What the player would do with it: put it in place of the store.
    fs::create_directory(folder.path() / "put back");
    // One file is copied and nothing that may lie beside it, so it must be complete in itself. The
    // name changes because a store looks for preferences.sqlite in its folder.
    fs::copy_file(kept, folder.path() / "put back/preferences.sqlite");
    const auto first_kept = open_sqlite_store(folder.path() / "put back");
    EXPECT_EQ(first_kept->get_int("coins"), 550);
    EXPECT_EQ(first_kept->get_text("theme"), "lagoon");
    EXPECT_EQ(first_kept->get_int("gems"), 2);
    const auto others = open_sqlite_store(data);
    EXPECT_EQ(others->get_int("coins"), 800) << "the other game's, untouched";
    EXPECT_FALSE(others->has_key("theme"));
    EXPECT_THAT(log.problems, testing::Contains(testing::HasSubstr(kept))) << "the log tells where";
}

// The file that it names must hold what it says it keeps: one taken away while in play is written anew, whole.
TEST_F(sqlite_store, writes_the_progress_it_keeps_aside_anew_when_that_file_is_taken_away) {
    const auto data = folder.path() / "data";
    auto first = open_sqlite_store(data);
    first->set_int("coins", 600);
    first->set_text("theme", "lagoon");
    ASSERT_TRUE(first->commit());
    fs::remove_all(data);
    const auto second = open_sqlite_store(data);
    second->set_int("coins", 800);
    ASSERT_TRUE(second->commit());
    first->set_int("gems", 2);
    EXPECT_FALSE(first->commit());
    const auto kept = data / "preferences.sqlite.kept-1";
    ASSERT_EQ(first->kept_aside(), kept.string());

    // The order matters. Deleting leaves the name free, so the progress returns as kept-1; then
    // the player's own file takes that name, and the progress has to move on to kept-2.
    const std::tuple<const char*, std::function<void()>, fs::path> takings[] = {
        {"deleted", [&] { fs::remove(kept); }, kept},
        {"replaced by another file", [&] { folder.write(kept, "the player's own"); },
         data / "preferences.sqlite.kept-2"},
    };
    for (const auto& [how, take_away, kept_anew] : takings) {
        SCOPED_TRACE(how);
        const log_capture log;
        take_away();
        // No value has changed since the last commit, so flush() has to notice by itself that the
        // file is gone or is no longer its own.
        EXPECT_FALSE(first->flush()) << "as EXIT asks";
        EXPECT_EQ(first->kept_aside(), kept_anew.string());
        ASSERT_TRUE(fs::exists(kept_anew)) << "EXIT would name a file that is not there";
        // Opened directly with SQLite, as a store opens folders and not a file of this name. Coins
        // and theme were set before the folder was lost, so finding them shows a whole copy and
        // not just the later gems.
        SQLite::Database holding(kept_anew.string());
        EXPECT_EQ(holding.execAndGet("SELECT value FROM preferences WHERE key = 'coins'").getInt(), 600);
        EXPECT_EQ(holding.execAndGet("SELECT value FROM preferences WHERE key = 'theme'").getString(), "lagoon");
        EXPECT_THAT(log.problems, testing::Contains(testing::HasSubstr(kept_anew.string()))) << "the log tells where";
    }
    EXPECT_EQ(read_file(kept), "the player's own") << "a file put in its place is left as it is";
}

TEST_F(sqlite_store, says_why_it_cannot_save) {
    const log_capture log;
    const auto home = folder.path() / "home";
    fs::create_directory(home);
    folder.write("a file", "");
    EXPECT_EQ(open_sqlite_store(folder.path() / "a file")->trouble(), save_trouble::file_in_place);
    EXPECT_EQ(open_sqlite_store(folder.path() / "a file/data")->trouble(), save_trouble::file_in_place);
    EXPECT_EQ(open_sqlite_store("")->trouble(), save_trouble::folder_not_made);
    test::expect_unprivileged(folder.path(), [&] {
        // From here each step lifts the last obstacle on the folders before it sets the next: no
        // folder can be made in home, then the file alone is read-only, then its folder is too.
        fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(open_sqlite_store(home / "data")->trouble(), save_trouble::folder_not_made);
        fs::permissions(home, fs::perms::owner_all);
        open_sqlite_store(home / "data")->set_int("coins", 10);
        fs::permissions(home / "data/preferences.sqlite", fs::perms::owner_read);
        EXPECT_EQ(open_sqlite_store(home / "data")->trouble(), save_trouble::file_read_only);
        fs::permissions(home / "data", fs::perms::owner_read | fs::perms::owner_exec);
        // The file is still read-only from the step before, yet the answer changes: a folder that
        // cannot be written takes precedence over its file.
        EXPECT_EQ(open_sqlite_store(home / "data")->trouble(), save_trouble::read_only);
        // Given back so that the temporary folder can be emptied when the test ends.
        fs::permissions(home / "data", fs::perms::owner_all);
    });
    std::optional<test::full_disk> full(std::in_place);
    const auto store = open_sqlite_store(folder.path() / "full");
    full.reset();
    // Asked once the disk is well again, so the answer is what the opening ran into, remembered by
    // the store.
    EXPECT_EQ(store->trouble(), save_trouble::disk_failing);
}

/// Makes SQLite's writes fail as they do on a full disk, for the stores opened while it lives, and only while `full`.
class full_disk_for_sqlite {
public:
    full_disk_for_sqlite() {
        // Static because SQLite keeps the pointer that it is given, and the shim stays registered
        // after this object is gone. It also means that the real file system is looked up once,
        // before the shim first becomes the default.
        static sqlite3_vfs shim = [] {
            sqlite3_vfs made = *(real_vfs = sqlite3_vfs_find(nullptr));
            made.zName = "full disk";
            made.xOpen = open;
            return made;
        }();
        // The 1 makes it the default, so stores that name no file system of their own open through
        // it. A store opened earlier keeps the one it has.
        sqlite3_vfs_register(&shim, 1);
    }
    ~full_disk_for_sqlite() {
        full = false;
        // Registering the real one again only makes it the default once more; the shim stays known
        // to SQLite under its name.
        sqlite3_vfs_register(real_vfs, 1);
    }
    full_disk_for_sqlite(const full_disk_for_sqlite&) = delete;
    full_disk_for_sqlite& operator=(const full_disk_for_sqlite&) = delete;

    static inline std::atomic<bool> full = false;

private:
    /// The file stays the system's own, with only its way of writing replaced.
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
        const int result = real_vfs->xOpen(real_vfs, name, file, flags, out_flags);
        // A file without methods has nothing to replace, and copying from the null pointer would
        // crash.
        if (result != SQLITE_OK || !file->pMethods) return result;
        // One copy per method table, shared by the files that use it. A map's entries do not move
        // when others are added, so the pointer stored in an open file below stays valid.
        auto [made, is_new] = full_methods.try_emplace(file->pMethods, *file->pMethods);
        if (is_new) made->second.xWrite = write;
        file->pMethods = &made->second;
        return result;
    }

    static int write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
        // Refused before the real write is reached, so no part of the data gets to the disk.
        // Reading, locking and syncing still go to the system's own functions.
        if (full) return SQLITE_FULL;
        // The file points at the copy, so the original is found by the copy's address. There is
        // always one, as this function is installed nowhere but in those copies.
        const auto real =
            std::ranges::find_if(full_methods, [&](const auto& each) { return &each.second == file->pMethods; });
        return real->first->xWrite(file, data, size, offset);
    }

    static inline sqlite3_vfs* real_vfs = nullptr;
    /// The system's ways with a file, each with its copy that writes as on a full disk.
    static inline std::map<const sqlite3_io_methods*, sqlite3_io_methods> full_methods;
};

/// Changes the layout of a closed store with coins in it, as another version of the game might.
void change_store(const fs::path& file, const std::string& sql) {
    // Without the create flag a wrong path throws instead of quietly making an empty database. The
    // connection closes on return, before the test reads the file or opens a store on it.
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    database.exec(sql);
}

TEST_F(sqlite_store, keeps_a_store_of_a_layout_that_it_cannot_use_aside_and_plays_one_that_it_can) {
    // SQLite's ALTER TABLE cannot change a primary key, so the table is built anew, filled from
    // the old one and given its name. With "key TEXT PRIMARY KEY, value" and "key, value" the
    // result is a preferences table without its type column.
    const auto remade_as = [](const std::string& columns, const std::string& selected) {
        return "CREATE TABLE newer (" + columns + "); INSERT INTO newer SELECT " + selected +
               " FROM preferences; DROP TABLE preferences; ALTER TABLE newer RENAME TO preferences";
    };
    const struct {
        const char* what;
        std::string sql;
        const char* unknown;  ///< what the log says of it; null for a layout that the game can use
    } layouts[] = {
        {"the table renamed", "ALTER TABLE preferences RENAME TO settings",
         R"(no table "preferences", but "settings")"},
        {"the table renamed in a store without a write-ahead log",
         "PRAGMA journal_mode = DELETE; ALTER TABLE preferences RENAME TO settings", R"(but "settings")"},
        {"the table gone, another in its place", "DROP TABLE preferences; CREATE TABLE progress (name TEXT, value)",
         R"(no table "preferences", but "progress")"},
        {"a column that must be filled",
         remade_as("key TEXT PRIMARY KEY, type TEXT NOT NULL, value, changed INTEGER NOT NULL", "key, type, value, 1"),
         R"(the column "changed" of "preferences" must be filled)"},
        {"a column gone", remade_as("key TEXT PRIMARY KEY, value", "key, value"), R"(no column "type")"},
        {"keyed by another column", remade_as("id INTEGER PRIMARY KEY, key TEXT, type TEXT, value", "NULL, *"),
         R"(keyed by "id")"},
        {"a column that may be left empty", "ALTER TABLE preferences ADD COLUMN changed INTEGER", nullptr},
        {"a column with a default", "ALTER TABLE preferences ADD COLUMN changed INTEGER NOT NULL DEFAULT 0", nullptr},
        {"another table", "CREATE TABLE scores (name TEXT PRIMARY KEY, best INTEGER NOT NULL)", nullptr},
    };
    int number = 0;
    for (const auto& [what, sql, unknown] : layouts) {
        SCOPED_TRACE(what);
        // A folder for each layout, so the number of the file set aside starts again and is always
        // .damaged-1.
        const auto data = folder.path() / std::to_string(++number);
        open_sqlite_store(data)->set_int("coins", 10);
        const auto file = data / "preferences.sqlite";
        change_store(file, sql);
        // Read after the change and before any store opens it, so the file set aside can be
        // compared byte for byte.
        const auto changed = read_file(file);

        const log_capture log;
        auto store = open_sqlite_store(data);
        EXPECT_EQ(store->get_int("coins"), unknown ? 0 : 10);
        EXPECT_EQ(store->damaged_copy(), unknown ? file.string() + ".damaged-1" : "");
        if (unknown) {
            EXPECT_EQ(read_file(file.string() + ".damaged-1"), changed) << "kept as it was";
            EXPECT_THAT(log.problems, testing::ElementsAre(testing::AllOf(
                                          testing::HasSubstr("of a layout that this game does not know"),
                                          testing::HasSubstr(unknown), testing::HasSubstr(".damaged-1"))));
        } else {
            EXPECT_THAT(log.problems, testing::IsEmpty());
        }
        store->set_int("gems", 2);
        EXPECT_TRUE(store->commit());
        EXPECT_EQ(store->trouble(), save_trouble::none);
        store.reset();
        store = open_sqlite_store(data);
        EXPECT_EQ(store->get_int("gems"), 2);
        EXPECT_EQ(store->get_int("coins"), unknown ? 0 : 10);
        // The property tells of this opening alone: the .damaged-1 of the opening before still
        // lies in the folder, but is not reported again.
        EXPECT_EQ(store->damaged_copy(), "");
    }
}

TEST_F(sqlite_store, tells_a_write_that_sqlite_refuses_by_what_it_says) {
    using holder = std::unique_ptr<SQLite::Database>;
    const auto file = folder.path() / "preferences.sqlite";
    const struct {
        const char* what;
        std::function<holder()> refuse;  ///< while the commit is tried; what it returns is kept until then
        save_trouble trouble;
        const char* logged;
        bool saved_later;
    } refusals[] = {
        {"a newer version's trigger",
         [&] {
             // Only the gems are refused: the coins stay readable and the layout is one that the
             // game can use. The trigger is part of the file, so trying again later does not help.
             change_store(file,
                          "CREATE TRIGGER newer BEFORE INSERT ON preferences WHEN NEW.key = 'gems' "
                          "BEGIN SELECT RAISE(ABORT, 'gems are kept elsewhere'); END");
             return holder();
         },
         save_trouble::refused, "gems are kept elsewhere", false},
        {"another program's lock",
         [&] {
             // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write.
             // Destroying the connection rolls the transaction back and frees the lock, which is
             // why the holder is returned.
             auto other = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE);
             other->exec("BEGIN IMMEDIATE");
             return other;
         },
         save_trouble::locked, "locked", true},
        {"a full disk",
         [] {
             full_disk_for_sqlite::full = true;
             return holder();
         },
         save_trouble::disk_full, "full", true},
    };
    // Must come before the stores below are opened, since a connection keeps the file system that
    // it was opened with.
    const full_disk_for_sqlite shim;
    for (const auto& [what, refuse, trouble, logged, saved_later] : refusals) {
        SCOPED_TRACE(what);
        // The folder is made anew each round, as the trigger of the first would otherwise refuse
        // the gems in the others too.
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
        open()->set_int("coins", 10);
        auto held = refuse();
        const log_capture log;
        auto store = open();
        store->set_int("gems", 2);
        EXPECT_FALSE(store->commit());
        EXPECT_EQ(store->trouble(), trouble);
        EXPECT_THAT(log.problems, testing::ElementsAre(testing::HasSubstr(logged)));
        // Both remedies run in every round; the one that does not apply does nothing, as the
        // holder is then empty or the flag already false.
        held.reset();
        full_disk_for_sqlite::full = false;
        EXPECT_EQ(store->commit(), saved_later);
        store.reset();
        EXPECT_EQ(open()->get_int("gems"), saved_later ? 2 : 0);
    }
}

}  // namespace
}  // namespace we
