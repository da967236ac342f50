/*
 * Deletes the data folder under a running game, once leaving the path free and once putting a file
 * there, then makes a purchase so that the game has to save. Rows read from the store before the
 * deletion are compared with those found after a restart, which shows that the whole progress was
 * written again and not just the purchase. In the second case the player must also be warned until
 * the file is gone.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include <map>

#include "play/play_test.h"

namespace we {
namespace {

namespace fs = std::filesystem;

/// The data folder goes while the game runs, as when the player clears it out by hand.
struct removed_folder : play_test {
    // Reads the store's file and not the running game, so it sees only what has been written to
    // disk.
    std::map<std::string, std::string> saved_rows() const {
        SQLite::Database database((options.data_dir / "preferences.sqlite").string());
        SQLite::Statement rows(database, "SELECT key, value FROM preferences");
        std::map<std::string, std::string> found;
        while (rows.executeStep()) found[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
        return found;
    }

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
        // An empty file at the folder's own path keeps the folder from being made there, so the
        // next save must fail.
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
        // Emptied in each pass, or the second pass could meet the check above with the first one's
        // entries.
        log.problems.clear();

        // The game is closed first, so that what the next one shows comes from the store.
        game.reset();
        start();
        EXPECT_EQ(coins(), 1125);
        const auto restarted = saved_rows();
        for (const auto& [key, value] : played) {
            // The purchase came after the rows in played were read, so this one differs rightly;
            // the 1125 above covers it. A row missing after the restart makes at() throw, which
            // fails the test too.
            if (key == "coins_amount") continue;
            EXPECT_EQ(restarted.at(key), value) << key;
        }
        game.reset();
    }
}

}  // namespace
}  // namespace we
