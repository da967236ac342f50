#include <SQLiteCpp/SQLiteCpp.h>

#include <functional>

#include "platform/sqlite_store.h"
#include "play/play_test.h"
#include "play/reliability/stored_rows.h"
#include "support/environment.h"

namespace we {
namespace {

namespace fs = std::filesystem;

/// The data folder goes while the game runs, as when the player clears it out by hand.
struct removed_folder : play_test {
    fs::path store_file() const { return options.data_dir / "preferences.sqlite"; }
    stored_rows saved_rows() const { return rows_of(store_file()); }

    void buy_coins() {
        press({"shop_button_1", "coins_00001", "purchase_confirm"});
        EXPECT_EQ(coins(), 1125);
    }
};

TEST_F(removed_folder, is_made_anew_with_all_that_was_played_or_the_player_is_told_why_not) {
    struct removal {
        const char* what;
        bool file_in_place;
    };
    for (const auto [what, file_in_place] : {removal{"removed", false}, {"with a file in its place", true}}) {
        SCOPED_TRACE(what);
        fs::remove_all(options.data_dir);
        start();
        game->open("master_game", "english = single 1");
        game->settle();
        game->solve();
        back();
        const auto played = saved_rows();
        ASSERT_TRUE(played.contains("english!=!single!current_level_number")) << "the level is played";

        fs::remove_all(options.data_dir);
        if (file_in_place) folder.write(options.data_dir, "");
        buy_coins();
        if (file_in_place) {
            EXPECT_EQ(shown(), "master_levels unsaved_progress");
            EXPECT_THAT(text("unsaved_progress/panel/message"),
                        testing::HasSubstr("a file stands in its folder's place"));
            press("unsaved_progress_ok");
            game->return_to_menu();
            back();
            EXPECT_EQ(shown(), "main_menu exit");
            EXPECT_THAT(text("exit/panel/message"), testing::HasSubstr("is not saved"));
            press("exit_back_button");
            fs::remove(options.data_dir);
            press("sound_button");  // any write saves everything again
            back();
            EXPECT_THAT(text("exit/panel/message"), testing::HasSubstr("Your progress is saved."));
            press("exit_back_button");
        } else {
            EXPECT_EQ(shown(), "master_levels") << "nothing to tell";
        }
        EXPECT_FALSE(log.problems.empty()) << "the log tells of it";
        log.problems.clear();

        game.reset();
        start();
        EXPECT_EQ(coins(), 1125);
        const auto restarted = saved_rows();
        for (const auto& [key, value] : played) {
            if (key == "coins_amount") continue;
            EXPECT_EQ(restarted.at(key), value) << key;
        }
        game.reset();
    }
}

/// Moments at which the folder changes: with a write still to come before EXIT, or with none.
enum class moment { write_waiting, nothing_waiting };

/// Every way in which the data folder or its store can change under a running game, at each moment. The game plays
/// a level and buys a theme by taps, the change comes, and the player leaves by EXIT. What EXIT said must be so:
/// after a "saved", the store's rows are those of a run without the change (or, where another game took the folder,
/// that game's, untouched); after a "not saved", the player was told why, and once mended EXIT saves everything.
struct changed_folder : removed_folder {
    struct change {
        const char* what;
        std::function<void(changed_folder&)> make;
        /// What NOT SAVING tells, when the game can no longer save; none while it can.
        const char* unsaved = nullptr;
        /// Puts things right, after which EXIT must find everything saved.
        std::function<void(changed_folder&)> mend = nullptr;
        /// What NOT SAVING tells after a write once the game is started again; none when it saves.
        const char* unsaved_on_restart = nullptr;
        /// After the moment, before EXIT.
        std::function<void(changed_folder&)> then = [](changed_folder&) {};
    };

    fs::path beside(std::string_view name) const { return options.data_dir.parent_path() / name; }

    /// The reproduction: a level solved and the lagoon theme bought, with a copy of the store kept on the way.
    void play() {
        fs::remove_all(options.data_dir);
        fs::remove(beside("backup.sqlite"));
        start();
        SQLite::Database(store_file().string()).exec("VACUUM INTO '" + beside("backup.sqlite").string() + "'");
        // As it was at another time, when a later level had been paid for.
        SQLite::Database(beside("backup.sqlite").string(), SQLite::OPEN_READWRITE)
            .exec("INSERT INTO preferences VALUES ('english!=!single!2!level_reward_is_given', 'int', 1)");
        game->open("master_game", "english = single 1");
        game->settle();
        game->solve();
        back();
        back();
        press({"theme_button", "lagoon", "buy_btn"});
        ASSERT_EQ(coins(), 625);
        ASSERT_EQ(shown(), "main_menu");
    }

    /// Leaves by EXIT and tells what the popup said.
    std::string leave() {
        press("exit_button");
        return text("exit/panel/message");
    }

    void quit() {
        press("exit_confirm_button");
        EXPECT_TRUE(game->has_quit());
        game.reset();
    }

    /// Another game starts on the data folder and buys coins.
    void start_another() {
        other.emplace(options);
        other->settle();
        for (const auto* target : {"shop_button_1", "coins_00001", "purchase_confirm"}) {
            other->tap(target);
            other->settle();
        }
    }

    /// The folder deleted, and another game starts on it anew and keeps running.
    void another_game_on_it_anew() {
        fs::remove_all(options.data_dir);
        start_another();
        keeps_its_own();
    }

    void quit_the_other() {
        if (!other) return;
        for (const auto* target : {"exit_button", "exit_confirm_button"}) {
            other->tap(target);
            other->settle();
        }
        other.reset();
        others_rows = saved_rows();
    }

    /// The folder made anew with all that was in it, as a file manager might do it.
    void move_away_and_back() {
        fs::create_directory(beside("data.new"));
        for (const auto& entry : fs::directory_iterator(options.data_dir)) {
            fs::rename(entry.path(), beside("data.new") / entry.path().filename());
        }
        fs::remove(options.data_dir);
        fs::rename(beside("data.new"), options.data_dir);
    }

    /// Another player's store, with a theme and a paid reward of its own.
    void make_another_store() {
        auto store = open_sqlite_store(beside("another"));
        store->set_text("theme", "winter");
        store->set_bool("theme_is_unlocked!winter", true);
        store->set_int("english!=!single!1!level_reward_is_given", 1);
        store.reset();
        keep_whole(beside("another") / "preferences.sqlite", beside("another") / "preferences.sqlite");
    }

    /// The game cannot save over the other's store: all that it had in play must be found beside it.
    void keeps_its_own() {
        keep(unchanged, store_file().string() + ".kept-1");
        kept_its_own = true;
    }

    /// The store put in this game's place must be found whole at `kept_as` when the game has quit.
    void keep_whole(const fs::path& store, const fs::path& kept_as) { keep(rows_of(store), kept_as); }

    void keep(const stored_rows& rows, const fs::path& kept_as) {
        kept_rows = rows;
        kept_store = kept_as;
    }

    void play_through(const change& each, moment when, const stored_rows& unchanged) {
        play();
        each.make(*this);
        // Told once: at the write, or else when EXIT finds it.
        const auto tell_why = [&](std::string_view showing) {
            if (!each.unsaved) return;
            EXPECT_EQ(shown(), std::string(showing) + " unsaved_progress");
            EXPECT_THAT(text("unsaved_progress/panel/message"), testing::HasSubstr(each.unsaved));
            press("unsaved_progress_ok");
        };
        if (when == moment::write_waiting) {
            press("sound_button");
            tell_why("main_menu");
        }
        each.then(*this);
        const auto said = leave();
        if (when == moment::nothing_waiting) tell_why("main_menu exit");
        if (each.unsaved) {
            EXPECT_THAT(said, testing::HasSubstr(kept_its_own ? "Your progress is kept\nas preferences.sqlite.kept-1."
                                                              : "is not saved"));
            if (each.mend) {
                press("exit_back_button");
                each.mend(*this);
                EXPECT_THAT(leave(), testing::HasSubstr("Your progress is saved."));
            }
        } else {
            EXPECT_THAT(said, testing::HasSubstr("Your progress is saved."));
        }
        if (!each.unsaved || each.mend) {
            EXPECT_THROW(open_sqlite_store(options.data_dir), data_folder_in_use) << "its folder is held anew";
        }
        quit();
        quit_the_other();

        EXPECT_EQ(saved_rows(), others_rows.empty() ? unchanged : others_rows);
        if (!kept_store.empty()) {
            ASSERT_TRUE(fs::exists(kept_store)) << "EXIT said it was kept there";
            EXPECT_EQ(rows_of(kept_store), kept_rows) << "kept whole";
        }
        start();
        EXPECT_EQ(shown(), "main_menu");
        press("sound_button");
        if (each.unsaved_on_restart) {
            EXPECT_THAT(text("unsaved_progress/panel/message"), testing::HasSubstr(each.unsaved_on_restart));
        } else {
            EXPECT_EQ(shown(), "main_menu") << "saving again";
        }
        game.reset();
    }

    /// The rows that the same play leaves with nothing changed.
    stored_rows unchanged_rows(moment when) {
        play();
        if (when == moment::write_waiting) press("sound_button");
        leave();
        quit();
        return saved_rows();
    }

    std::optional<driver> other;
    stored_rows unchanged;  ///< by the same play with nothing changed
    stored_rows others_rows;
    fs::path kept_store;
    stored_rows kept_rows;
    bool kept_its_own = false;
};

TEST_F(changed_folder, leaves_nothing_untrue_told_and_nothing_mixed_whatever_the_change) {
    const auto data = [](changed_folder& test) { return test.options.data_dir; };
    const auto store = [](changed_folder& test) { return test.store_file(); };
    const change changes[] = {
        {"deleted", [&](changed_folder& test) { fs::remove_all(data(test)); }},
        {"replaced by a file",
         [&](changed_folder& test) {
             fs::remove_all(data(test));
             test.folder.write(data(test), "");
         },
         "a file stands in its folder's place", [&](changed_folder& test) { fs::remove(data(test)); }},
        {"moved away and back", [](changed_folder& test) { test.move_away_and_back(); }},
        {"another game on it, still running",
         [](changed_folder& test) {
             test.move_away_and_back();
             test.start_another();
             test.keeps_its_own();
         },
         "another game has used its folder.\nIt is kept as preferences.sqlite.kept-1."},
        {"another game on it, gone before",
         [](changed_folder& test) {
             fs::remove_all(test.options.data_dir);
             test.start_another();
             test.quit_the_other();
             test.keeps_its_own();
         },
         "another game has used its folder.\nIt is kept as preferences.sqlite.kept-1."},
        {"another game on it, gone before EXIT", [](changed_folder& test) { test.another_game_on_it_anew(); },
         "another game has used its folder.\nIt is kept as preferences.sqlite.kept-1.", nullptr, nullptr,
         [](changed_folder& test) { test.quit_the_other(); }},
        {"another game on it, the kept file deleted before EXIT",
         [](changed_folder& test) { test.another_game_on_it_anew(); },
         "another game has used its folder.\nIt is kept as preferences.sqlite.kept-1.", nullptr, nullptr,
         [](changed_folder& test) { fs::remove(test.kept_store); }},
        {"symlink to another store",
         [&](changed_folder& test) {
             test.make_another_store();
             fs::remove(store(test));
             fs::create_symlink(test.kept_store, store(test));
         }},
        {"backup copied back",
         [&](changed_folder& test) {
             test.keep_whole(test.beside("backup.sqlite"), store(test).string() + ".replaced-1");
             fs::copy_file(test.beside("backup.sqlite"), store(test), fs::copy_options::overwrite_existing);
         }},
        {"backup moved back",
         [&](changed_folder& test) {
             test.keep_whole(test.beside("backup.sqlite"), store(test).string() + ".replaced-1");
             fs::rename(test.beside("backup.sqlite"), store(test));
         }},
        {"file read-only", [&](changed_folder& test) { fs::permissions(store(test), fs::perms::owner_read); }, nullptr,
         nullptr, "its file is read-only"},
        {"folder read-only",
         [&](changed_folder& test) { fs::permissions(data(test), fs::perms::owner_read | fs::perms::owner_exec); }},
    };
    fs::create_directories(options.data_dir);
    test::expect_unprivileged(folder.path(), [&] {
        for (const auto when : {moment::write_waiting, moment::nothing_waiting}) {
            SCOPED_TRACE(when == moment::write_waiting ? "a write waiting" : "nothing waiting");
            unchanged = unchanged_rows(when);
            for (const auto& each : changes) {
                SCOPED_TRACE(each.what);
                others_rows.clear();
                kept_store.clear();
                kept_its_own = false;
                try {
                    play_through(each, when, unchanged);
                } catch (const std::exception& failure) {
                    ADD_FAILURE() << failure.what();
                    game.reset();
                    other.reset();
                }
                log.problems.clear();
                std::error_code ignored;
                fs::permissions(options.data_dir, fs::perms::owner_all, ignored);
                fs::permissions(store_file(), fs::perms::owner_all, ignored);
                fs::remove_all(beside("another"), ignored);
            }
        }
    });
}

TEST_F(changed_folder, exit_that_said_saved_tells_again_when_the_folder_goes_before_the_tap) {
    play();
    EXPECT_THAT(leave(), testing::HasSubstr("Your progress is saved."));
    fs::remove_all(options.data_dir);
    folder.write(options.data_dir, "");
    press("exit_confirm_button");
    EXPECT_FALSE(game->has_quit());
    EXPECT_EQ(shown(), "main_menu exit unsaved_progress");
    press("unsaved_progress_ok");
    EXPECT_THAT(text("exit/panel/message"), testing::HasSubstr("is not saved"));
    quit();
    EXPECT_FALSE(log.problems.empty()) << "the log tells of it";
    log.problems.clear();
}

}  // namespace
}  // namespace we
