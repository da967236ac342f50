#pragma once

#include <cstdio>
#include <filesystem>

#include "play/play_test.h"
#include "play/reliability/stored_rows.h"
#include "support/environment.h"

namespace we {

/// What becomes of the data folder while the game runs.
struct folder_change {
    const char* what;
    void (*make)(const std::filesystem::path& data_dir);
};

inline constexpr folder_change folder_changes[] = {
    {"folder kept", [](const std::filesystem::path&) {}},
    {"folder deleted", [](const std::filesystem::path& data_dir) { std::filesystem::remove_all(data_dir); }},
    {"folder replaced by a file",
     [](const std::filesystem::path& data_dir) {
         std::filesystem::remove_all(data_dir);
         std::FILE* file = std::fopen(data_dir.c_str(), "w");
         std::fputs("not a folder", file);
         std::fclose(file);
     }},
};

inline constexpr const folder_change& folder_deleted = folder_changes[1];

/// A player's progress made by taps, for a test of what becomes of it: the lagoon theme bought, 600 coins left.
struct lagoon_bought : play_test {
    lagoon_bought() { options.date = local_now(); }  // as the game in its window has it

    /// The reproduction: the theme bought, and the game left by EXIT.
    void play() {
        std::filesystem::remove_all(options.data_dir);
        start();
        press({"theme_button", "lagoon", "buy_btn"});
        ASSERT_EQ(store().get_text("theme"), "lagoon");
        ASSERT_EQ(coins(), 600);
        leave_by_exit();
    }

    /// What EXIT leaves after that change in play, by which every other ending is judged.
    std::string left_by_exit_after(const folder_change& change) {
        play();
        start();
        change.make(options.data_dir);
        leave_by_exit();
        log.problems.clear();
        return left_at(options.data_dir);
    }

    void leave_by_exit() {
        press("exit_button");
        if (game->find("unsaved_progress")) press("unsaved_progress_ok");
        press("exit_confirm_button");
        ASSERT_TRUE(game->has_quit());
        game.reset();
    }

    const test::scoped_variable no_sound{"SDL_AUDIODRIVER", "dummy"};
};

}  // namespace we
