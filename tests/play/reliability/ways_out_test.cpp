#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "play/reliability/lagoon_bought.h"
#include "play/reliability/stored_rows.h"
#include "support/environment.h"

// Last: its macros would rename some of the test library's own names.
#include <X11/Xlib.h>

namespace we {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// The game in its real window, with the signals that end it as the system leaves them to a program it starts.
class game_process {
public:
    explicit game_process(const fs::path& data_dir) {
        std::vector<std::string> words{test::build_folder() / "word-equations", "--data-dir", data_dir, "--assets",
                                       test::shipped_assets()};
        std::vector<char*> arguments;
        for (auto& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        posix_spawnattr_t settings;
        posix_spawnattr_init(&settings);
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&settings, &signals);
        for (const int each : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, each);
        posix_spawnattr_setsigdefault(&settings, &signals);
        posix_spawnattr_setflags(&settings, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        posix_spawn_file_actions_t streams;
        posix_spawn_file_actions_init(&streams);
        posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int failure = posix_spawn(&id_, arguments[0], &streams, &settings, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&streams);
        posix_spawnattr_destroy(&settings);
        if (failure) throw std::runtime_error("cannot start " + words[0]);
    }
    ~game_process() {
        if (id_ == 0) return;
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    game_process(const game_process&) = delete;
    game_process& operator=(const game_process&) = delete;

    /// Its window, once it has one; 0 if it ends first or has none within a minute. The store is read by then.
    unsigned long await_window() const {
        const auto pid = std::to_string(id_);
        std::FILE* found =
            popen(("timeout 60 bash -c 'xdotool search --sync --pid " + pid + " & searching=$!; tail --pid=" + pid +
                   " -f /dev/null & ended=$!; wait -n; kill $searching $ended 2>/dev/null'")
                      .c_str(),
                  "r");
        unsigned long window = 0;
        if (found && std::fscanf(found, "%lu", &window) != 1) window = 0;
        if (found) pclose(found);
        return window;
    }

    void signal(int number) const { kill(id_, number); }

    /// Its wait status, once it has ended, with `meanwhile` called between looks.
    int await_end(const std::function<void()>& meanwhile = [] { std::this_thread::sleep_for(10ms); }) {
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (waitpid(id_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the game has not ended within a minute";
                return -1;
            }
            meanwhile();
        }
        id_ = 0;
        return status;
    }

private:
    pid_t id_ = 0;
};

std::string how_it_ended(int status) {
    if (WIFSIGNALED(status)) return fmt::format("killed by {}", strsignal(WTERMSIG(status)));
    return fmt::format("ended with status {}", WEXITSTATUS(status));
}

/// What a window manager sends when its close button is pressed, or alt+F4.
void press_the_close_button(unsigned long window) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), XCloseDisplay};
    ASSERT_TRUE(display);
    XEvent closing{};
    closing.xclient.type = ClientMessage;
    closing.xclient.window = window;
    closing.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    closing.xclient.format = 32;
    closing.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    closing.xclient.data.l[1] = CurrentTime;
    XSendEvent(display.get(), window, False, NoEventMask, &closing);
    XSync(display.get(), False);
}

/// A way in which the game is asked to end, other than EXIT. Without `end`, it is playtest's end of input: the
/// driver closed with no EXIT.
struct way_out {
    const char* what;
    void (*end)(const game_process& game, unsigned long window) = nullptr;
};

constexpr way_out ways_out[] = {
    {"playtest's end of input"},
    {"the close button", [](const game_process&, unsigned long window) { press_the_close_button(window); }},
    {"SIGTERM", [](const game_process& game, unsigned long) { game.signal(SIGTERM); }},
    {"SIGINT", [](const game_process& game, unsigned long) { game.signal(SIGINT); }},
    {"SIGHUP", [](const game_process& game, unsigned long) { game.signal(SIGHUP); }},
};

/// Each way out must leave the data folder as EXIT leaves it, whatever became of the folder in play: a folder
/// deleted is made anew with all that is in play, and a file in its place is left as it stands.
struct ways_out_test : lagoon_bought {
    /// What a start after it finds.
    std::string restarted() {
        start();
        const auto found = fmt::format("{} coins, theme \"{}\"", coins(), store().get_text("theme"));
        game.reset();
        return found;
    }
};

TEST_F(ways_out_test, every_way_out_saves_as_exit_does_whatever_became_of_the_folder) {
    for (const auto& change : folder_changes) {
        SCOPED_TRACE(change.what);
        const auto by_exit = left_by_exit_after(change);
        const auto restarted_after_exit = restarted();
        log.problems.clear();
        ASSERT_NE(by_exit, "nothing");

        for (const auto& way : ways_out) {
            SCOPED_TRACE(way.what);
            play();
            if (way.end) {
                const test::virtual_display display;
                game_process game(options.data_dir);
                const auto window = game.await_window();
                ASSERT_NE(window, 0u) << "the game opened no window";
                change.make(options.data_dir);
                way.end(game, window);
                const int status = game.await_end();
                EXPECT_EQ(how_it_ended(status), "ended with status 0");
            } else {
                start();
                change.make(options.data_dir);
                game.reset();
            }
            EXPECT_EQ(left_at(options.data_dir), by_exit);
            log.problems.clear();
            EXPECT_EQ(restarted(), restarted_after_exit);
            log.problems.clear();
        }
    }
}

TEST_F(ways_out_test, signals_that_keep_coming_while_the_game_saves_cut_nothing) {
    const auto by_exit = left_by_exit_after(folder_deleted);

    play();
    const test::virtual_display display;
    game_process game(options.data_dir);
    ASSERT_NE(game.await_window(), 0u) << "the game opened no window";
    fs::remove_all(options.data_dir);
    int sent = 0;
    const int status = game.await_end([&] {
        constexpr int signals[] = {SIGTERM, SIGHUP, SIGINT};
        game.signal(signals[sent++ % 3]);
        std::this_thread::sleep_for(100us);
    });
    EXPECT_EQ(how_it_ended(status), "ended with status 0");
    EXPECT_GT(sent, 3) << "signals came while it ended";
    EXPECT_EQ(left_at(options.data_dir), by_exit);
}

}  // namespace
}  // namespace we
