#include <gmock/gmock.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/files.h"
#include "platform/sqlite_store.h"
#include "support/deadline.h"
#include "support/environment.h"
#include "support/folders.h"

// Last: its macros would rename some of the test library's own names.
#include <X11/Xlib.h>

namespace we {
namespace {

using testing::HasSubstr;

/// Waits until one of them can be read, and tells which, or nothing when none can be by the deadline.
std::optional<std::size_t> first_ready(std::vector<pollfd> watched) {
    const auto limit = static_cast<int>(std::chrono::milliseconds(test::generous_wait).count());
    int ready = 0;
    while ((ready = poll(watched.data(), watched.size(), limit)) < 0 && errno == EINTR) {
    }
    if (ready <= 0) return std::nullopt;
    return std::ranges::find_if(watched, [](const pollfd& each) { return each.revents != 0; }) - watched.begin();
}

/// Something to poll that becomes readable once the process, a child of this one, has ended. A child that has ended
/// stays until it is waited for, so it can always be watched. Negative, with the failure said, if it cannot.
int end_of(pid_t process) {
    const int ended = static_cast<int>(syscall(SYS_pidfd_open, process, 0));
    if (ended < 0) ADD_FAILURE() << "process " << process << " cannot be watched: " << std::strerror(errno);
    return ended;
}

/// Waits until the process, a child of this one, has ended.
void await_end(pid_t process) {
    const int ended = end_of(process);
    if (ended < 0) return;
    EXPECT_TRUE(first_ready({{.fd = ended, .events = POLLIN}}))
        << "process " << process << " did not end within " << test::generous_wait.count() << " s";
    close(ended);
}

/// The process's first window once it shows, or 0 once the process has ended without one.
unsigned long window_or_end(pid_t process) {
    const int ended = end_of(process);
    if (ended < 0) return 0;
    int found[2];
    if (pipe(found) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_adddup2(&output, found[1], STDOUT_FILENO);
    const std::string pid = std::to_string(process);
    const char* words[] = {"xdotool", "search", "--sync", "--pid", pid.c_str(), nullptr};
    pid_t search = 0;
    const int failure = posix_spawnp(&search, words[0], &output, nullptr, const_cast<char**>(words), environ);
    posix_spawn_file_actions_destroy(&output);
    close(found[1]);
    std::string window;
    if (failure != 0) {
        ADD_FAILURE() << "xdotool does not start";
    } else if (const auto ready = first_ready({{.fd = found[0], .events = POLLIN}, {.fd = ended, .events = POLLIN}});
               !ready) {
        ADD_FAILURE() << "process " << pid << " neither showed a window nor ended within "
                      << test::generous_wait.count() << " s";
    } else if (*ready == 0) {
        char line[64] = {};
        window = std::string(line, std::max<ssize_t>(read(found[0], line, sizeof line - 1), 0));
    }
    if (failure == 0) {
        kill(search, SIGTERM);
        waitpid(search, nullptr, 0);
    }
    close(found[0]);
    close(ended);
    return window.empty() ? 0 : std::stoul(window);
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
        pid_t process = 0;
        unsigned long window = 0;
    };

    ~second_start() override {
        for (const auto& each : games) {
            kill(each.process, SIGTERM);
            waitpid(each.process, nullptr, 0);
        }
    }

    std::string start_with(const std::string& data, const std::string& more = {}) const {
        return (test::build_folder() / "word-equations").string() + " --data-dir " + (folder.path() / data).string() +
               more;
    }

    /// Waits for its window, or for its end if it opens none (then its window is 0). It is a child of this process,
    /// so that its end can be awaited.
    started start(const std::string& data, const std::filesystem::path& output = "/dev/null",
                  const std::string& more = {}) {
        const auto command = "exec " + start_with(data, more) + " >" + output.string() + " 2>&1";
        const char* words[] = {"/bin/sh", "-c", command.c_str(), nullptr};
        started game;
        if (posix_spawn(&game.process, words[0], nullptr, nullptr, const_cast<char**>(words), environ) != 0) {
            ADD_FAILURE() << "the game does not start";
            return game;
        }
        games.push_back(game);
        game.window = window_or_end(game.process);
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
        const test::deadline limit("window " + std::to_string(window) + " to be drawn over the game's others");
        for (XEvent event; top_window() != window;) XNextEvent(display.get(), &event);
    }

    /// Expects a window of the game's name, which the back key closes.
    void close_by_the_back_key(const started& notice) {
        ASSERT_NE(notice.window, 0u);
        EXPECT_EQ(output_of("xdotool getwindowname " + std::to_string(notice.window)), "Word Equations\n");
        {
            const test::deadline limit("window " + std::to_string(notice.window) + " to take the keyboard");
            std::system(
                ("xdotool windowfocus --sync " + std::to_string(notice.window) + " key --window 0 Escape").c_str());
        }
        await_end(notice.process);
    }

    const test::scoped_variable silence{"SDL_AUDIODRIVER", "dummy"};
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
