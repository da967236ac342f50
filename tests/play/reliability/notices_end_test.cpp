#include <gmock/gmock.h>

#include <csignal>
#include <functional>
#include <memory>

#include "base/files.h"
#include "support/environment.h"
#include "support/folders.h"
#include "support/game_process.h"

namespace we {
namespace {

namespace fs = std::filesystem;

struct notices_end : testing::Test {
    /// The game on the data folder `data`, with these further words.
    std::unique_ptr<test::game_process> on(const std::string& data, const std::filesystem::path& told,
                                           std::vector<std::string> more = {}) const {
        more.insert(more.begin(), {"--assets", test::shipped_assets()});
        return std::make_unique<test::game_process>(folder.path() / data, more, told);
    }

    const test::scoped_variable no_sound{"SDL_AUDIODRIVER", "dummy"};
    test::temporary_folder folder;
};

/// A window that the program shows, what it prints with it, and how it ends when closed.
struct shown_window {
    const char* what;
    /// The program started so, printing into `told`; what must stay running beside it is kept in `beside`.
    std::function<std::unique_ptr<test::game_process>(notices_end& test, const fs::path& told,
                                                      std::unique_ptr<test::game_process>& beside)>
        start;
    const char* told;
    const char* closed;
};

TEST_F(notices_end, every_window_of_the_program_ends_on_each_end_signal_as_its_close_does) {
    const shown_window windows[] = {
        {"the game", [](notices_end& test, const fs::path& told, auto&) { return test.on("played", told); }, "",
         "ended with status 0"},
        {"the notice that it cannot start",
         [](notices_end& test, const fs::path& told, auto&) {
             return test.on("played", told, {"--settings", test.folder.write("broken.json", "{").string()});
         },
         "broken.json: parse error", "ended with status 2"},
        {"the notice that it is already running",
         [](notices_end& test, const fs::path& told, std::unique_ptr<test::game_process>& beside) {
             // Holds the folder, and answers nobody.
             beside = test.on("held", test.folder.path() / "first");
             EXPECT_NE(beside->await_window(), 0u);
             beside->signal(SIGSTOP);
             return test.on("held", told);
         },
         "the game is already running with this data folder", "ended with status 2"},
    };
    const test::virtual_display display;
    for (const auto& shown : windows) {
        SCOPED_TRACE(shown.what);
        for (const int sent : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(strsignal(sent));
            std::unique_ptr<test::game_process> beside;
            const auto told = folder.path() / "told";
            const auto game = shown.start(*this, told, beside);
            ASSERT_NE(game->await_window(), 0u) << read_file(told);
            EXPECT_THAT(read_file(told), testing::HasSubstr(shown.told));
            // At rest, so that only the signal can wake it.
            ASSERT_TRUE(game->await_rest()) << read_file(told);
            game->signal(sent);
            EXPECT_EQ(test::how_it_ended(*game, test::prompt_end), shown.closed) << read_file(told);
        }
    }
}

}  // namespace
}  // namespace we
