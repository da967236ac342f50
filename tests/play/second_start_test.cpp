#include <gmock/gmock.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>

#include "base/files.h"
#include "platform/sqlite_store.h"
#include "support/environment.h"
#include "support/folders.h"

// Last: its macros would rename some of the test library's own names.
#include <X11/Xlib.h>

namespace we {
namespace {

using testing::HasSubstr;

/// Waits until the process has ended, whoever's child it is.
void await_end(int process) {
    const int ended = static_cast<int>(syscall(SYS_pidfd_open, process, 0));
    if (ended < 0) return;  // gone already
    pollfd watched{.fd = ended, .events = POLLIN};
    while (poll(&watched, 1, -1) < 0 && errno == EINTR) {
    }
    close(ended);
}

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

    /// Waits for its window, or for its end if it opens none (then its window is 0).
    started start(const std::string& data, const std::filesystem::path& output = "/dev/null",
                  const std::string& more = {}) {
        started game{.process =
                         std::stoi(output_of(start_with(data, more) + " >" + output.string() + " 2>&1 & echo $!"))};
        games.push_back(game);
        const auto pid = std::to_string(game.process);
        const auto window = output_of("bash -c 'xdotool search --sync --pid " + pid + " & found=$!; tail --pid=" + pid +
                                      " -f /dev/null & ended=$!; wait -n; kill $found $ended 2>/dev/null'");
        game.window = window.empty() ? 0 : std::stoul(window);
        return game;
    }

    /// Of the game's windows, the one drawn over the others.
    static unsigned long top_window() {
        const auto line = output_of("xwininfo -root -children | grep -m1 '\"Word Equations\"'");
        return line.empty() ? 0 : std::stoul(line, nullptr, 16);
    }

    /// Waits until that window is drawn over the game's others: the display tells of each change of their order.
    static void await_on_top(unsigned long window) {
        const std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), XCloseDisplay};
        ASSERT_TRUE(display);
        XSelectInput(display.get(), DefaultRootWindow(display.get()), SubstructureNotifyMask);
        XSync(display.get(), False);
        for (XEvent event; top_window() != window;) XNextEvent(display.get(), &event);
    }

    /// Expects a window of the game's name, which the back key closes.
    void close_by_the_back_key(const started& notice) {
        ASSERT_NE(notice.window, 0u);
        EXPECT_EQ(output_of("xdotool getwindowname " + std::to_string(notice.window)), "Word Equations\n");
        std::system(("xdotool windowfocus --sync " + std::to_string(notice.window) + " key --window 0 Escape").c_str());
        await_end(notice.process);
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
    await_on_top(first.window);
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
