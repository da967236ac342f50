#include <gmock/gmock.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "base/files.h"
#include "platform/sqlite_store.h"
#include "support/environment.h"
#include "support/folders.h"

namespace we {
namespace {

using testing::HasSubstr;

std::string output_of(const std::string& command) {
    std::string output;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char chunk[512];
    while (const auto read = std::fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, read);
    pclose(pipe);
    return output;
}

/// The real program, started twice with one data folder, as from the desktop's menu.
struct second_start : testing::Test {
    struct started {
        int process = 0;
        unsigned long window = 0;
    };

    ~second_start() override {
        for (const auto& each : games) {
            kill(each.process, SIGTERM);
            waitpid(each.process, nullptr, 0);
        }
    }

    std::string start_with(const std::string& data, const std::string& more = {}) const {
        return "SDL_AUDIODRIVER=dummy " + (test::build_folder() / "word-equations").string() + " --data-dir " +
               (folder.path() / data).string() + more;
    }

    /// Waits for its window.
    started start(const std::string& data, const std::filesystem::path& output = "/dev/null",
                  const std::string& more = {}) {
        started game{.process =
                         std::stoi(output_of(start_with(data, more) + " >" + output.string() + " 2>&1 & echo $!"))};
        games.push_back(game);
        const auto window = output_of("timeout 30 xdotool search --sync --pid " + std::to_string(game.process));
        game.window = window.empty() ? 0 : std::stoul(window);
        return game;
    }

    /// Of the game's windows, the one drawn over the others.
    static unsigned long top_window() {
        const auto line = output_of("xwininfo -root -children | grep -m1 '\"Word Equations\"'");
        return line.empty() ? 0 : std::stoul(line, nullptr, 16);
    }

    /// Expects a window of the game's name, which the back key closes.
    void close_by_the_back_key(const started& notice) {
        ASSERT_NE(notice.window, 0u);
        EXPECT_EQ(output_of("xdotool getwindowname " + std::to_string(notice.window)), "Word Equations\n");
        std::system(("xdotool windowfocus --sync " + std::to_string(notice.window) + " key --window 0 Escape").c_str());
        for (int wait = 0; wait < 100 && kill(notice.process, 0) == 0; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        EXPECT_NE(kill(notice.process, 0), 0) << "closed by the back key";
    }

    test::temporary_folder folder;
    std::vector<started> games;
};

TEST_F(second_start, brings_the_window_of_the_game_that_holds_the_folder_forward) {
    const test::virtual_display display;
    const started first = start("first");
    const started other = start("other");
    ASSERT_NE(first.window, 0u);
    ASSERT_EQ(top_window(), other.window);

    const auto answer = output_of(start_with("first") + " 2>&1; echo status $?");
    EXPECT_THAT(answer, HasSubstr("its window is brought forward"));
    EXPECT_THAT(answer, HasSubstr("status 0"));
    for (int wait = 0; wait < 50 && top_window() != first.window; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(top_window(), first.window);
}

TEST_F(second_start, says_why_in_a_window_of_its_own_when_the_game_that_holds_the_folder_does_not_answer) {
    const test::virtual_display display;
    const auto held = open_sqlite_store(folder.path() / "held");
    const auto told = folder.path() / "told";
    close_by_the_back_key(start("held", told));
    EXPECT_THAT(read_file(told), HasSubstr("the game is already running with this data folder"));
}

using failed_start = second_start;

TEST_F(failed_start, says_why_in_a_window_of_its_own_as_well_as_on_stderr) {
    const test::virtual_display display;
    const auto assets = folder.path() / "assets";
    std::filesystem::copy(test::shipped_assets(), assets, std::filesystem::copy_options::recursive);
    folder.write(assets / "settings.json", "{");
    const auto told = folder.path() / "told";
    close_by_the_back_key(start("data", told, " --assets " + assets.string()));
    EXPECT_THAT(read_file(told), HasSubstr((assets / "settings.json").string() + ": parse error"));
}

}  // namespace
}  // namespace we
