/*
 * Starts the game as a child process and follows it to its end without missing it. The constructor
 * opens a process descriptor that becomes readable when the child ends, and the waits poll it, so
 * that none goes on for a game that is gone. Rest is judged from the thread statistics in /proc.
 * `await_end` collects the status and marks the child as reaped; from then on no signal is sent
 * and the destructor has nothing left to end.
 */
#include "support/game_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "support/folders.h"

namespace we::test {
namespace {

using wall_clock = std::chrono::steady_clock;

/// Waits up to that long until one of them can be read, and tells which.
std::optional<std::size_t> first_ready(std::vector<pollfd> watched, std::chrono::milliseconds limit) {
    int ready = 0;
    // A signal that interrupts the poll starts it again with the full limit.
    while ((ready = poll(watched.data(), watched.size(), static_cast<int>(limit.count()))) < 0 && errno == EINTR) {
    }
    if (ready <= 0) return std::nullopt;
    // If several are ready, the one listed first wins.
    return std::ranges::find_if(watched, [](const pollfd& each) { return each.revents != 0; }) - watched.begin();
}

/// Of one thread: whether it sleeps now, and how often it has gone to sleep; nothing once it has ended.
struct sleeper {
    bool asleep;
    long sleeps;
};

std::optional<sleeper> sleeper_at(const std::filesystem::path& thread) {
    std::string stat;
    std::getline(std::ifstream(thread / "stat"), stat);
    // The thread's name stands in parentheses and may itself hold spaces or a ")", so the last one
    // is sought. The state letter is two further on: in "7 (a) b) S 1" that is the S.
    const auto name_end = stat.rfind(')');
    if (name_end == std::string::npos || name_end + 2 >= stat.size()) return std::nullopt;
    std::ifstream status(thread / "status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("voluntary_ctxt_switches:")) {
            // Voluntary switches count the times that the thread gave up the processor by itself,
            // as it does to sleep; being preempted is counted elsewhere.
            return sleeper{stat[name_end + 2] == 'S', std::stol(line.substr(line.find(':') + 1))};
        }
    }
    return std::nullopt;
}

}  // namespace

game_process::game_process(const std::filesystem::path& data_dir, const std::vector<std::string>& more,
                           const std::filesystem::path& output) {
    std::vector<std::string> words{build_folder() / "word-equations", "--data-dir", data_dir};
    words.insert(words.end(), more.begin(), more.end());
    std::vector<char*> arguments;
    // The pointers lead into the strings of `words`, which must not change or move until the spawn
    // is done.
    for (auto& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawnattr_t settings;
    posix_spawnattr_init(&settings);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&settings, &signals);
    // The empty set has already been copied as the mask, so nothing is blocked; the same variable
    // now serves for the signals put back to their defaults.
    for (const int each : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, each);
    posix_spawnattr_setsigdefault(&settings, &signals);
    // A process group of its own, as a shell gives each job: when the shell that started the test ends, the system
    // sends SIGHUP and SIGCONT to every stopped process in the test's group, which would wake a game stopped on
    // purpose.
    posix_spawnattr_setpgroup(&settings, 0);
    posix_spawnattr_setflags(&settings, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in order: stdout is opened first, then stderr becomes a copy of it, so both
    // share one file offset.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    // `posix_spawn` returns its error number rather than setting `errno`.
    const int failure = posix_spawn(&id_, arguments[0], &streams, &settings, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    posix_spawnattr_destroy(&settings);
    if (failure != 0) throw std::runtime_error("cannot start " + words[0] + ": " + std::strerror(failure));
    // A child that has ended stays until it is waited for, so this cannot miss its end.
    end_ = static_cast<int>(syscall(SYS_pidfd_open, id_, 0));
    if (end_ < 0) {
        // Saved at once, since the calls below may overwrite `errno`. They are needed because a
        // constructor that throws gets no destructor call, and the child would be left running.
        const int error = errno;
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
        throw std::runtime_error("the game cannot be watched: " + std::string(std::strerror(error)));
    }
}

game_process::~game_process() {
    if (!reaped_) {
        signal(SIGTERM);
        // To a stopped process SIGTERM stays pending; continuing it lets the signal take effect.
        signal(SIGCONT);  // a game stopped on purpose ends too
        if (!first_ready({{.fd = end_, .events = POLLIN}}, prompt_end)) kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    close(end_);
}

void game_process::signal(int number) const {
    // Once reaped, the id may belong to another process, which must not be hit.
    if (!reaped_) kill(id_, number);
}

unsigned long game_process::await_window() const {
    int found[2];
    if (pipe(found) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_adddup2(&output, found[1], STDOUT_FILENO);
    const std::string pid = std::to_string(id_);
    // With `--sync` the search itself waits until a window exists, so no repeated search is
    // needed. It would not notice the game's end, so the poll below watches that as well.
    const char* words[] = {"xdotool", "search", "--sync", "--pid", pid.c_str(), nullptr};
    pid_t search = 0;
    const int failure = posix_spawnp(&search, words[0], &output, nullptr, const_cast<char**>(words), environ);
    posix_spawn_file_actions_destroy(&output);
    // The search now holds the only writing end that is needed, so if it quits without a result,
    // the read sees the end of the pipe instead of blocking.
    close(found[1]);
    std::string window;
    if (failure != 0) {
        ADD_FAILURE() << "xdotool does not start";
    } else if (const auto ready =
                   first_ready({{.fd = found[0], .events = POLLIN}, {.fd = end_, .events = POLLIN}}, generous_wait);
               !ready) {
        ADD_FAILURE() << "the game neither showed a window nor ended within " << generous_wait.count() << " s";
    } else if (*ready == 0) {
        // The last byte stays zero. `read` gives -1 on an error, which becomes an empty string and
        // so a result of 0.
        char line[64] = {};
        window = std::string(line, std::max<ssize_t>(read(found[0], line, sizeof line - 1), 0));
    }
    if (failure == 0) {
        // After the game's end or a timeout the search may still be waiting, and `waitpid` would
        // then block for good.
        kill(search, SIGTERM);
        waitpid(search, nullptr, 0);
    }
    close(found[0]);
    return window.empty() ? 0 : std::stoul(window);
}

bool game_process::await_rest(std::chrono::milliseconds quiet) const {
    const auto main_thread = std::filesystem::path("/proc") / std::to_string(id_) / "task" / std::to_string(id_);
    const auto give_up = wall_clock::now() + generous_wait;
    std::optional<sleeper> slept;
    auto since = wall_clock::now();
    // Looked at far more often than a thread that polls wakes, so any waking between looks shows in the count.
    while (wall_clock::now() < give_up) {
        const auto now = sleeper_at(main_thread);
        // A limit of zero only looks. An ended game still has its /proc entry until it is reaped,
        // so a missing entry alone would not show the end.
        if (!now || reaped_ || first_ready({{.fd = end_, .events = POLLIN}}, std::chrono::milliseconds(0))) {
            return false;
        }
        // Being asleep at two looks is not enough: a count that went from 41 to 42 between them
        // shows a waking, and the quiet time starts afresh. So does the first look, which has
        // nothing to compare with.
        if (!now->asleep || !slept || now->sleeps != slept->sleeps) since = wall_clock::now();
        slept = now;
        if (wall_clock::now() - since >= quiet) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ADD_FAILURE() << "the game's main thread never slept " << quiet.count() << " ms at a stretch within "
                  << generous_wait.count() << " s";
    return false;
}

std::optional<int> game_process::await_end(std::chrono::milliseconds limit, const std::function<void()>& meanwhile) {
    if (reaped_) throw std::logic_error("the game's end was already awaited");
    const auto give_up = wall_clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(give_up - wall_clock::now());
        // With something to call in between, each poll lasts at most 1 ms; otherwise one poll
        // covers all the time left.
        const auto look = meanwhile ? std::min(left, std::chrono::milliseconds(1)) : left;
        // A negative time would make `poll` wait forever, hence the floor of zero. The look comes
        // before the check of the limit, so even a limit of zero notices a game that has already
        // ended.
        if (first_ready({{.fd = end_, .events = POLLIN}}, std::max(look, std::chrono::milliseconds(0)))) break;
        if (wall_clock::now() >= give_up) return std::nullopt;
        if (meanwhile) meanwhile();
    }
    int status = 0;
    // The child has ended by now, so this returns at once; it also frees the id, which is why
    // `reaped_` must be set with it.
    waitpid(id_, &status, 0);
    reaped_ = true;
    return status;
}

std::map<std::string, long> game_process::wake_ups_by_thread() const {
    std::map<std::string, long> counts;
    if (first_ready({{.fd = end_, .events = POLLIN}}, std::chrono::milliseconds(0))) return counts;
    std::error_code ended;
    for (const auto& thread :
         std::filesystem::directory_iterator(std::filesystem::path("/proc") / std::to_string(id_) / "task", ended)) {
        std::string name;
        std::getline(std::ifstream(thread.path() / "comm"), name);
        if (const auto each = sleeper_at(thread.path())) {
            // The thread id in the key keeps threads of the same name apart. A thread that ends
            // during the listing gives no count and is left out.
            counts[name + " " + thread.path().filename().string()] = each->sleeps;
        }
    }
    return counts;
}

std::string how_it_ended(int status) {
    if (WIFSIGNALED(status)) return std::string("killed by ") + strsignal(WTERMSIG(status));
    return "ended with status " + std::to_string(WEXITSTATUS(status));
}

std::string how_it_ended(game_process& game, std::chrono::milliseconds limit) {
    // If the game ends within the limit, this uses up its one status, and a second call throws.
    // After "still running" it may be called again.
    const auto status = game.await_end(limit);
    return status ? how_it_ended(*status) : "still running";
}

}  // namespace we::test
