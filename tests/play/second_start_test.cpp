#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "base/files.h"
#include "platform/sqlite_store.h"
#include "support/deadline.h"
#include "support/environment.h"
#include "support/folders.h"
#include "support/game_process.h"

// Last: its macros would rename some of the test library's own names.
#include <X11/Xlib.h>

namespace we {
namespace {

using testing::HasSubstr;

/// The real program, started twice with one data folder, as from the desktop's menu.
struct second_start : testing::Test {
    /// A game and its window, once it shows, or 0 if it ends without one.
    struct started {
        std::unique_ptr<test::game_process> game;
        unsigned long window = 0;
    };

    started start(const std::string& data, const std::filesystem::path& output = "/dev/null",
                  const std::vector<std::string>& more = {}) const {
        started each{std::make_unique<test::game_process>(folder.path() / data, more, output)};
        each.window = each.game->await_window();
        return each;
    }

    /// A start on that folder, which must only bring the game on it forward.
    void hands_over(const std::string& data) const {
        const auto told = folder.path() / "told";
        test::game_process again(folder.path() / data, {}, told);
        const auto status = again.await_end();
        ASSERT_TRUE(status) << "the second start did not hand over";
        EXPECT_EQ(test::how_it_ended(*status), "ended with status 0");
        EXPECT_THAT(read_file(told), HasSubstr("its window is brought forward"));
    }

    /// Of the game's windows, the one drawn over the others.
    static unsigned long top_window() {
        const auto line = test::output_of("xwininfo -root -children | grep -m1 '\"Word Equations\"'");
        return line.empty() ? 0 : std::stoul(line, nullptr, 16);
    }

    /// Waits until that window is drawn over the game's others: the display tells of each change of their order.
    static void await_on_top(unsigned long window) {
        const std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), XCloseDisplay};
        ASSERT_TRUE(display);
        XSelectInput(display.get(), DefaultRootWindow(display.get()), SubstructureNotifyMask);
        XSync(display.get(), False);
        const test::deadline limit("window " + std::to_string(window) + " to be drawn over the game's others");
        for (XEvent event; top_window() != window;) XNextEvent(display.get(), &event);
    }

    /// Expects a window of the game's name, which the back key closes.
    static void close_by_the_back_key(started& notice) {
        ASSERT_NE(notice.window, 0u);
        EXPECT_EQ(test::output_of("xdotool getwindowname " + std::to_string(notice.window)), "Word Equations\n");
        {
            const test::deadline limit("window " + std::to_string(notice.window) + " to take the keyboard");
            std::system(
                ("xdotool windowfocus --sync " + std::to_string(notice.window) + " key --window 0 Escape").c_str());
        }
        EXPECT_TRUE(notice.game->await_end(test::prompt_end)) << "the back key did not close the notice";
    }

    const test::scoped_variable silence{"SDL_AUDIODRIVER", "dummy"};
    test::temporary_folder folder;
};

// The game that holds the folder, woken once by the second start, is woken again by a signal to end, at rest.
TEST_F(second_start, brings_the_window_of_the_game_that_holds_the_folder_forward) {
    const test::virtual_display display;
    const started first = start("first");
    const started other = start("other");
    ASSERT_NE(first.window, 0u);
    ASSERT_EQ(top_window(), other.window);

    hands_over("first");
    await_on_top(first.window);

    ASSERT_TRUE(first.game->await_rest());
    first.game->signal(SIGTERM);
    EXPECT_TRUE(first.game->await_end(test::prompt_end)) << "the game at rest went on after SIGTERM";
}

// As a shell's completion writes the folder's name, with a slash, before the first start made the folder.
TEST_F(second_start, the_same_command_again_brings_the_first_forward_on_a_folder_that_it_made) {
    const test::virtual_display display;
    const started first = start("new/");
    ASSERT_NE(first.window, 0u);
    hands_over("new/");
}

TEST_F(second_start, says_why_in_a_window_of_its_own_when_the_game_that_holds_the_folder_does_not_answer) {
    const test::virtual_display display;
    const auto held = open_sqlite_store(folder.path() / "held");
    const auto told = folder.path() / "told";
    started notice = start("held", told);
    close_by_the_back_key(notice);
    EXPECT_THAT(read_file(told), HasSubstr("the game is already running with this data folder"));
}

using failed_start = second_start;

TEST_F(failed_start, says_why_in_a_window_of_its_own_as_well_as_on_stderr) {
    const test::virtual_display display;
    const auto assets = folder.path() / "assets";
    std::filesystem::copy(test::shipped_assets(), assets, std::filesystem::copy_options::recursive);
    folder.write(assets / "settings.json", "{");
    const auto told = folder.path() / "told";
    started notice = start("data", told, {"--assets", assets.string()});
    close_by_the_back_key(notice);
    EXPECT_THAT(read_file(told), HasSubstr((assets / "settings.json").string() + ": parse error"));
}

}  // namespace
}  // namespace we
