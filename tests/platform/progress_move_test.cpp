/*
 * Checks that opening the store in its new folder first brings over the progress kept in an
 * earlier one. The fixture lays out both folders in a temporary home and fills the earlier one
 * with a store left by a killed process, along with other files. Each test then opens the store
 * with both paths and looks at which folder it plays from, which files moved, and what was logged.
 * Stores are closed before another one opens the same folder, except where the refusal of a second
 * game is the point.
 */
#include "platform/progress_move.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>

#include "base/files.h"
#include "base/log.h"
#include "platform/sqlite_store.h"
#include "support/environment.h"
#include "support/folders.h"

namespace we {
namespace {

namespace fs = std::filesystem;

/// Progress kept beside an installed game's own files, as it was before it had a folder of its own.
struct progress_move : testing::Test {
    fs::path earlier() const { return home.path() / "share/word-equations"; }
    fs::path progress() const { return home.path() / "share/word-equations-progress"; }
    auto open() const { return open_sqlite_store(progress(), earlier()); }

    /// A store with coins that a killed game left with its log beside it, and the player's other files.
    void keep_progress_the_old_way() const {
        home.write(earlier() / "settings.json", "{}");
        home.write(earlier() / "leaderboards.json", R"({"all": 3})");
        home.write(earlier() / "analytics.jsonl", "{}\n");
        home.write(earlier() / "preferences.sqlite.damaged-1", "damaged");
        // Runs in a child process, so that the kill does not end the tests. The commit puts the
        // coins on the disk, and the signal leaves no chance to close the store, so they remain in
        // the log beside it and not in the main file.
        const auto killed_while_playing = [&] {
            const auto store = open_sqlite_store(earlier());
            store->set_int("coins", 10);
            store->commit();
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(killed_while_playing(), testing::KilledBySignal(SIGKILL), "");
        // Without the log the tests would still run, but would no longer show that a move keeps
        // what is in it.
        ASSERT_TRUE(fs::exists(earlier() / "preferences.sqlite-wal"));
    }

    test::temporary_folder home;
};

TEST_F(progress_move, brings_every_file_of_the_player_and_leaves_the_games_own) {
    keep_progress_the_old_way();
    const log_capture log;
    // The store returned is a temporary and is closed at the end of the statement, before the
    // files are looked at.
    EXPECT_EQ(open()->get_int("coins"), 10);
    for (const char* moved :
         {"preferences.sqlite", "leaderboards.json", "analytics.jsonl", "preferences.sqlite.damaged-1"}) {
        EXPECT_TRUE(fs::exists(progress() / moved)) << moved;
        EXPECT_FALSE(fs::exists(earlier() / moved)) << moved;
    }
    EXPECT_FALSE(fs::exists(earlier() / "preferences.sqlite-wal")) << "its log was written into the store";
    // The settings belong to the installed game, so they stay behind unchanged.
    EXPECT_EQ(read_file(earlier() / "settings.json"), "{}");
    EXPECT_EQ(read_file(progress() / "leaderboards.json"), R"({"all": 3})");
    EXPECT_TRUE(log.problems.empty());

    // The value is written when this store closes. The next opening must find 20, not the 10 that
    // was brought over, so a finished move is not repeated.
    open()->set_int("coins", 20);
    EXPECT_EQ(open()->get_int("coins"), 20) << "once moved, it is played where it is";
}

TEST_F(progress_move, removes_the_earlier_folder_once_it_is_empty_and_never_with_anything_in_it) {
    const struct {
        const char* what;
        // Runs after the earlier folder has been filled and its settings removed, so what it
        // leaves is what may keep the folder alive. In the last case the scores exist in both
        // places; the old ones cannot move without overwriting the new, so they stay and the
        // folder with them.
        std::function<void()> leave;
        bool removed;
    } cases[] = {
        {"nothing", [] {}, true},
        {"the installed game's own files", [&] { home.write(earlier() / "settings.json", "{}"); }, false},
        {"a file of the player's own", [&] { home.write(earlier() / "notes.txt", "mine"); }, false},
        {"an empty folder", [&] { fs::create_directory(earlier() / "empty"); }, false},
        {"scores that the new folder has too",
         [&] {
             home.write(earlier() / "leaderboards.json", "{}");
             home.write(progress() / "leaderboards.json", "{}");
         },
         false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Each case starts from nothing, or files moved by the one before would already be in the
        // new folder.
        fs::remove_all(home.path() / "share");
        keep_progress_the_old_way();
        fs::remove(earlier() / "settings.json");
        each.leave();
        EXPECT_EQ(open()->get_int("coins"), 10);
        EXPECT_EQ(fs::exists(earlier()), !each.removed);
        // Whatever keeps the folder in place does not keep the store from moving.
        EXPECT_FALSE(fs::exists(earlier() / "preferences.sqlite"));
    }

    // A folder that an earlier version left empty, or a link to one, which the player made.
    fs::remove_all(home.path() / "share");
    fs::create_directories(earlier());
    EXPECT_FALSE(open()->has_key("coins"));
    EXPECT_FALSE(fs::exists(earlier()));
    const auto elsewhere = home.path() / "elsewhere";
    fs::create_directory(elsewhere);
    fs::create_directory_symlink(elsewhere, earlier());
    // Closes the store at once. The link and the folder it points to must both survive, though
    // that folder is empty.
    open().reset();
    EXPECT_TRUE(fs::is_symlink(earlier()));
    EXPECT_TRUE(fs::exists(elsewhere));
}

TEST_F(progress_move, leaves_what_the_new_folder_already_has) {
    keep_progress_the_old_way();
    home.write(progress() / "leaderboards.json", "{}");
    // Gives the new folder a store of its own with a different number of coins, so that the number
    // read later tells which store was opened.
    open_sqlite_store(progress())->set_int("coins", 5);
    // Begins after the preparations, so that the count below covers one opening alone.
    const log_capture log;
    EXPECT_EQ(open()->get_int("coins"), 5);
    EXPECT_EQ(read_file(progress() / "leaderboards.json"), "{}");
    EXPECT_TRUE(fs::exists(earlier() / "leaderboards.json"));
    EXPECT_TRUE(fs::exists(earlier() / "preferences.sqlite")) << "not lost, and not played";
    EXPECT_EQ(log.problems.size(), 1u) << "about the scores";
    // Opened by itself, the earlier store still has its coins, including what was in its log.
    EXPECT_EQ(open_sqlite_store(earlier())->get_int("coins"), 10);
}

TEST_F(progress_move, plays_where_it_was_when_its_own_folder_cannot_be_made) {
    keep_progress_the_old_way();
    // A plain file has the name that the folder needs, so the folder cannot be created.
    home.write(progress(), "a file in the way");
    const log_capture log;
    const auto store = open();
    EXPECT_EQ(store->where(), earlier().string());
    EXPECT_EQ(store->get_int("coins"), 10);
    // Reading would not be enough: the player must also be able to go on and save in the old
    // place.
    store->set_int("coins", 11);
    EXPECT_TRUE(store->commit());
    EXPECT_EQ(log.problems.size(), 1u);
}

TEST_F(progress_move, is_refused_while_a_game_plays_in_the_earlier_folder) {
    keep_progress_the_old_way();
    // Stays open to the end of the test and so plays the part of the running game. The second
    // opening must throw before it moves anything.
    const auto running = open_sqlite_store(earlier());
    EXPECT_THROW(open(), data_folder_in_use);
    EXPECT_TRUE(fs::exists(earlier() / "preferences.sqlite"));
}

TEST_F(progress_move, that_stops_half_way_plays_from_the_earlier_folder_and_goes_on_at_the_next_start) {
    // Onto another disk a file is copied, and a disk too full for the store stops the move after the smaller files.
    const test::scoped_variable memory_disk("TMPDIR", "/dev/shm");
    const test::temporary_folder other_disk;
    struct stat one {
    }, other{};
    ASSERT_EQ(stat(home.path().c_str(), &one), 0);
    ASSERT_EQ(stat(other_disk.path().c_str(), &other), 0);
    // On one disk a file can be moved by renaming, which copies nothing and so cannot run out of
    // room. The test would then prove nothing.
    if (one.st_dev == other.st_dev) GTEST_SKIP() << "/dev/shm is on the same disk";
    keep_progress_the_old_way();
    // With the log merged, the store is a single file whose bytes can be compared after the failed
    // move.
    open_sqlite_store(earlier()).reset();  // which writes its log into it
    const auto store_bytes = read_file(earlier() / "preferences.sqlite");
    const auto new_place = other_disk.path() / "word-equations-progress";
    fs::create_directory(new_place);

    const log_capture log;
    {
        // The small files fit and the store does not. The limit ends with this block, after the
        // store declared below it has closed, so the next start has room again.
        const test::full_disk nearly_full(1000);
        const auto store = open_sqlite_store(new_place, earlier());
        EXPECT_EQ(store->where(), earlier().string());
        EXPECT_EQ(store->get_int("coins"), 10);
    }
    EXPECT_TRUE(fs::exists(new_place / "leaderboards.json"));
    EXPECT_FALSE(fs::exists(new_place / "preferences.sqlite"));
    // The source must be untouched until its copy is complete, as it is still the one being
    // played.
    EXPECT_EQ(read_file(earlier() / "preferences.sqlite"), store_bytes);
    // The three are the scores, the analytics and the damaged store set aside earlier. A fourth
    // would be a half-written copy of the store.
    EXPECT_EQ(std::distance(fs::directory_iterator(new_place), fs::directory_iterator()), 3) << "and no part of it";
    ASSERT_FALSE(log.problems.empty());
    EXPECT_NE(log.problems.front().find("preferences.sqlite cannot be moved"), std::string::npos);

    // The next start finds the small files already there and has only the store left to bring
    // over.
    EXPECT_EQ(open_sqlite_store(new_place, earlier())->get_int("coins"), 10);
    EXPECT_FALSE(fs::exists(earlier() / "preferences.sqlite"));
    EXPECT_TRUE(fs::exists(new_place / "preferences.sqlite"));
}

}  // namespace
}  // namespace we
