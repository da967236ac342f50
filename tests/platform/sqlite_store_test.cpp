#include "platform/sqlite_store.h"

#include <gtest/gtest.h>

#include <csignal>

#include "base/files.h"
#include "base/input_error.h"
#include "base/log.h"
#include "support/environment.h"
#include "support/folders.h"

namespace we {
namespace {

namespace fs = std::filesystem;

struct sqlite_store : testing::Test {
    auto open() const { return open_sqlite_store(folder.path()); }

    test::temporary_folder folder;
};

TEST_F(sqlite_store, keeps_values_with_their_types_and_forgets_deleted_ones) {
    const std::map<std::string, stored_value> values{
        {"int", 1}, {"bool", true}, {"float", 1.0f}, {"digits", "1"}, {"'; --", std::string("گل\0x", 6)}};
    for (const auto& [key, value] : values) open()->set(key, value);
    for (const auto& [key, value] : values) EXPECT_EQ(open()->get(key), value) << key;

    open()->delete_key("int");
    EXPECT_FALSE(open()->has_key("int"));
    EXPECT_TRUE(open()->has_key("bool"));
    open()->delete_all();
    EXPECT_FALSE(open()->has_key("bool"));
}

TEST_F(sqlite_store, a_kill_loses_only_the_open_frame_and_frees_the_folder) {
    const auto play_until_killed = [&] {
        const auto store = open();
        store->set_int("coins", 10);
        store->commit();
        store->set_int("coins", 0);
        store->set_bool("bought", true);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(play_until_killed(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(open()->get_int("coins"), 10);
    EXPECT_FALSE(open()->has_key("bought"));
}

TEST_F(sqlite_store, refuses_a_second_game) {
    const auto first = open();
    EXPECT_THROW(open(), data_folder_in_use);
}

TEST_F(sqlite_store, plays_on_without_saving_in_a_folder_that_cannot_be_used) {
    const auto file = folder.write("a file", "");
    for (const auto& unusable : {file, file / "word-equations"}) {
        const log_capture log;
        std::unique_ptr<preference_store> store;
        ASSERT_NO_THROW(store = open_sqlite_store(unusable)) << unusable;
        EXPECT_FALSE(store->set_int("coins", 10));
        EXPECT_EQ(store->get_int("coins"), 10) << "play goes on from memory";
        EXPECT_FALSE(store->commit());
        EXPECT_EQ(store->damaged_copy(), "");
        ASSERT_EQ(log.problems.size(), 1u);
        EXPECT_NE(log.problems.front().find(unusable.string()), std::string::npos) << log.problems.front();
    }
    EXPECT_EQ(read_file(file), "");
}

TEST_F(sqlite_store, saves_once_a_folder_that_could_not_be_made_can_be) {
    const auto home = folder.path() / "home";
    fs::create_directory(home);
    test::expect_unprivileged(folder.path(), [&] {
        fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec);
        const log_capture log;
        auto store = open_sqlite_store(home / ".local/share/word-equations");
        store->set_int("coins", 10);
        EXPECT_FALSE(store->commit());
        EXPECT_EQ(log.problems.size(), 1u);
        fs::permissions(home, fs::perms::owner_all);
        EXPECT_TRUE(store->commit());
        store.reset();
        EXPECT_EQ(open_sqlite_store(home / ".local/share/word-equations")->get_int("coins"), 10);
    });
}

TEST_F(sqlite_store, leaves_a_damaged_store_that_cannot_be_moved_and_moves_it_once_it_can) {
    const std::string damaged(500, 'x');
    const auto file = folder.write("preferences.sqlite", damaged);
    test::expect_unprivileged(folder.path(), [&] {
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
    for (const auto& damaged : {std::string(500, 'x'), sound.substr(0, half) + std::string(half, 'x')}) {
        const auto file = folder.write("preferences.sqlite", damaged);
        const log_capture log;
        const auto store = open();
        EXPECT_FALSE(store->has_key("coins"));
        EXPECT_EQ(log.problems.size(), 1u);
        const auto aside = file.string() + ".damaged-" + std::to_string(++number);
        EXPECT_EQ(store->damaged_copy(), aside);
        EXPECT_EQ(read_file(aside), damaged);
    }
}

TEST_F(sqlite_store, one_that_cannot_be_written_when_opened_is_read_and_saved_once_it_can_be) {
    open()->set_int("coins", 10);
    const log_capture log;

    std::optional<test::full_disk> full(std::in_place);
    std::unique_ptr<preference_store> store;
    EXPECT_NO_THROW(store = open());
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
        fs::remove_all(folder.path() / "elsewhere");
        fs::remove_all(data);
        const log_capture log;
        auto store = open_sqlite_store(data);
        store->set_int("coins", 10);
        store->set_int("gems", 2);
        ASSERT_TRUE(store->commit());
        each.remove();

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

TEST_F(sqlite_store, says_why_it_cannot_save) {
    const log_capture log;
    const auto home = folder.path() / "home";
    fs::create_directory(home);
    folder.write("a file", "");
    EXPECT_EQ(open_sqlite_store(folder.path() / "a file")->trouble(), save_trouble::file_in_place);
    EXPECT_EQ(open_sqlite_store(folder.path() / "a file/data")->trouble(), save_trouble::file_in_place);
    EXPECT_EQ(open_sqlite_store("")->trouble(), save_trouble::folder_not_made);
    test::expect_unprivileged(folder.path(), [&] {
        fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(open_sqlite_store(home / "data")->trouble(), save_trouble::folder_not_made);
        fs::permissions(home, fs::perms::owner_all);
        open_sqlite_store(home / "data")->set_int("coins", 10);
        fs::permissions(home / "data/preferences.sqlite", fs::perms::owner_read);
        EXPECT_EQ(open_sqlite_store(home / "data")->trouble(), save_trouble::file_read_only);
        fs::permissions(home / "data", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(open_sqlite_store(home / "data")->trouble(), save_trouble::read_only);
        fs::permissions(home / "data", fs::perms::owner_all);
    });
    std::optional<test::full_disk> full(std::in_place);
    const auto store = open_sqlite_store(folder.path() / "full");
    full.reset();
    EXPECT_EQ(store->trouble(), save_trouble::disk_failing);
}

}  // namespace
}  // namespace we
