/*
 * Runs text commands against a started game and compares their JSON answers, for commands that
 * work and for ones that must be refused. The last two tests turn to what comes before play: the
 * settings file, and the paths made from the command line. A second start() in a test stands for a
 * restart, so values set before it must come back from storage.
 */
#include "app/running_game.h"
#include "base/input_error.h"
#include "play/play_test.h"
#include "playtest/commands.h"
#include "support/environment.h"

namespace we {

using testing::HasSubstr;
using testing::StartsWith;
using playtest = play_test;

TEST_F(playtest, stored_values_keep_their_type_and_survive_a_restart) {
    start();
    EXPECT_EQ(run_command(*game, R"(set {"a key": 1, "b": true, "c": "x", "d": 0.5})"), R"({"ok":true})");
    start();
    // The key has a space in it, so get must take the rest of the line as one key.
    EXPECT_EQ(run_command(*game, "get a key"), R"({"ok":true,"value":1})");
    EXPECT_EQ(run_command(*game, "get b"), R"({"ok":true,"value":true})");
    EXPECT_EQ(run_command(*game, "get d"), R"({"ok":true,"value":0.5})");
    EXPECT_EQ(run_command(*game, "get absent"), R"({"ok":true,"value":null})");
}

TEST_F(playtest, a_bad_command_is_answered_with_an_error_and_changes_nothing) {
    start();
    for (const char* line :
         {"dance", "tap nothing_like_this", "wait soon", "wait -1", "scroll 100", "solve", "open nowhere english one 1",
          "open game english", R"(set {"a": 1, "b": []})", "set [", "shot /no/such/folder/a.png"}) {
        EXPECT_THAT(run_command(*game, line), StartsWith(R"({"ok":false,"error":)")) << line;
    }
    // One line above sets a to a good value and b to an array, which is refused. The whole line
    // must fail, with a not stored either.
    EXPECT_FALSE(store().has_key("a"));
}

TEST_F(playtest, a_tap_fails_when_something_else_takes_it) {
    start();
    int taps = 0;
    game->root().add_child("shelf").add_child("row").add_child("jar").on_tap([&] { ++taps; });
    // This tap lands, so the path may leave out row and nothing covers the jar yet. The lid added
    // next takes the second tap, and taps stays at 1.
    game->tap("shelf/jar");
    game->root().add_child("lid").set_solid(true);
    EXPECT_THAT(run_command(*game, "tap jar"), HasSubstr("reaches lid"));
    EXPECT_EQ(taps, 1);
}

TEST_F(playtest, damaged_settings_stop_the_game_before_the_data_folder_is_touched) {
    EXPECT_THAT([&] { start(R"({"all_packs_unlocked": 3})"); },
                testing::ThrowsMessage<input_error>(HasSubstr("settings.json: all_packs_unlocked")));
    EXPECT_FALSE(std::filesystem::exists(options.data_dir));
}

TEST_F(playtest, names_files_by_their_whole_path_and_keeps_progress_apart_from_the_games_files) {
    namespace fs = std::filesystem;
    // The words are taken by value, so the pointers from data() are writable and last until the
    // options are read.
    const auto read = [](std::vector<std::string> words) {
        std::vector<char*> arguments{const_cast<char*>("word-equations")};
        for (auto& word : words) arguments.push_back(word.data());
        launch_options read_options;
        EXPECT_EQ(read_command_line(static_cast<int>(arguments.size()), arguments.data(), {}, read_options),
                  std::nullopt);
        return read_options;
    };
    const auto given = read({"--assets", "no-such/assets", "--data-dir", "saves/..//saves", "--settings", "my.json"});
    EXPECT_EQ(given.assets, fs::current_path() / "no-such/assets");
    EXPECT_EQ(given.data_dir, fs::current_path() / "saves");
    EXPECT_EQ(given.settings, fs::current_path() / "my.json");
    EXPECT_EQ(given.earlier_data_dir, fs::path()) << "progress elsewhere was put there by the player";
    EXPECT_THAT([&] { checked_assets{given}; },
                testing::ThrowsMessage<input_error>(HasSubstr((given.assets / "settings.json").string())));

    // With no options both folders come from this variable, and the earlier one is filled in,
    // where --data-dir left it empty.
    const test::scoped_variable data_home("XDG_DATA_HOME", folder.path().string());
    const auto by_default = read({});
    EXPECT_EQ(by_default.data_dir, folder.path() / "word-equations-progress");
    EXPECT_EQ(by_default.earlier_data_dir, folder.path() / "word-equations");
}

}  // namespace we
