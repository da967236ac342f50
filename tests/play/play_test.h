#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "base/log.h"
#include "playtest/driver.h"
#include "services/game_services.h"
#include "support/folders.h"

namespace we {

/// The whole game on the shipped assets and a fresh data folder. A warning or error in the log fails the test:
/// one that expects some checks and clears `log.problems`.
struct play_test : testing::Test {
    /// Starts the game, or restarts it on the same data folder, and settles. `settings` is JSON laid over the
    /// shipped settings.
    void start(std::string_view settings = "{}");
    /// Starts with that interface language stored.
    void start_in(std::string_view language, std::string_view settings = "{}");
    /// The same, but the game has only run its first frame, so a test can watch it start.
    void launch(std::string_view settings = "{}");
    void launch_in(std::string_view language, std::string_view settings = "{}");
    /// Taps each target in turn, settling after each.
    void press(std::initializer_list<std::string_view> targets);
    void press(std::string_view target) { press({target}); }
    /// The back key, then settles.
    void back();
    /// Stores progress in the first three packs of the mixed catalogue.
    void complete_mixed_levels(int count);

    game_services& services() { return game->services(); }
    preference_store& store() { return services().store; }
    int coins() { return services().wallet.get_amount_of_player_coins(); }
    int gems() { return services().wallet.get_amount_of_player_gems(); }
    /// The screens and popups showing, bottom first, joined by blanks: "levels level_s_reward".
    std::string shown() const;
    /// The text of the topmost shown object that fits the target.
    std::string text(std::string_view target) const { return game->find(target).text(); }

    void TearDown() override;

    log_capture log;
    test::temporary_folder folder;
    driver_options options{{.data_dir = folder.path() / "data", .assets = test::shipped_assets()}};
    std::optional<driver> game;
};

}  // namespace we
