#include <gmock/gmock.h>

#include <csignal>
#include <functional>
#include <memory>

#include "base/files.h"
#include "play/reliability/started_game.h"
#include "support/environment.h"
#include "support/folders.h"

namespace we {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Long enough for a game that saves on its way out on a loaded machine, and short enough to tell a window that a
/// signal leaves open.
constexpr auto end_limit = 20s;

struct notices_end : testing::Test {
    std::vector<std::string> on(const std::string& data, std::vector<std::string> more = {}) const {
        std::vector<std::string> words{"--data-dir", folder.path() / data, "--assets", test::shipped_assets()};
        words.insert(words.end(), more.begin(), more.end());
        return words;
    }

    const test::scoped_variable no_sound{"SDL_AUDIODRIVER", "dummy"};
    test::temporary_folder folder;
};

/// A window that the program shows, what it prints with it, and how it ends when closed.
struct shown_window {
    const char* what;
    /// What the program is started with; what must stay running beside it is kept in `beside`.
    std::function<std::vector<std::string>(notices_end& test, std::unique_ptr<started_game>& beside)> words;
    const char* told;
    const char* closed;
};

TEST_F(notices_end, every_window_of_the_program_ends_on_each_end_signal_as_its_close_does) {
    const shown_window windows[] = {
        {"the game", [](notices_end& test, auto&) { return test.on("played"); }, "", "status 0"},
        {"the notice that it cannot start",
         [](notices_end& test, auto&) {
             return test.on("played", {"--settings", test.folder.write("broken.json", "{").string()});
         },
         "broken.json: parse error", "status 2"},
        {"the notice that it is already running",
         [](notices_end& test, std::unique_ptr<started_game>& beside) {
             // Holds the folder, and answers nobody.
             beside = std::make_unique<started_game>(test.on("held"), test.folder.path() / "first");
             EXPECT_NE(beside->window(), 0u);
             beside->signal(SIGSTOP);
             return test.on("held");
         },
         "the game is already running with this data folder", "status 2"},
    };
    const test::virtual_display display;
    for (const auto& shown : windows) {
        SCOPED_TRACE(shown.what);
        for (const int sent : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(strsignal(sent));
            std::unique_ptr<started_game> beside;
            const auto told = folder.path() / "told";
            started_game game(shown.words(*this, beside), told);
            ASSERT_NE(game.window(), 0u) << read_file(told);
            EXPECT_THAT(read_file(told), testing::HasSubstr(shown.told));
            game.signal(sent);
            EXPECT_EQ(game.end(end_limit), shown.closed) << read_file(told);
        }
    }
}

}  // namespace
}  // namespace we
