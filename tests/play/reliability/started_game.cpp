/*
 * Starts the program with posix_spawn and watches it through a pidfd, which poll can wait on
 * together with other descriptors. Both window and end wait in first_ready, the one for a window
 * or the program's end, the other for its end alone. Once end has waited for the child, id_ is 0,
 * and from then on nothing may be sent to that process id.
 */
#include "play/reliability/started_game.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "support/folders.h"

namespace we {
namespace {

/// Which of them can be read first, or none within the limit.
std::optional<std::size_t> first_ready(std::vector<pollfd> watched, std::chrono::milliseconds limit) {
    int ready = 0;
    // A signal that reaches the test interrupts poll without anything being ready, so the wait
    // begins again.
    while ((ready = poll(watched.data(), watched.size(), static_cast<int>(limit.count()))) < 0 && errno == EINTR) {
    }
    if (ready <= 0) return std::nullopt;
    for (std::size_t index = 0; index < watched.size(); ++index) {
        // Any event counts, a hang-up as well as data. When several are ready the lowest index
        // wins, so callers list first what they would rather hear of.
        if (watched[index].revents != 0) return index;
    }
    return std::nullopt;
}

}  // namespace

started_game::started_game(const std::vector<std::string>& words, const std::filesystem::path& told) {
    std::vector<std::string> all{(test::build_folder() / "word-equations").string()};
    all.insert(all.end(), words.begin(), words.end());
    std::vector<char*> arguments;
    // These pointers lead into the strings of all, which must not grow or change from here on.
    for (auto& word : all) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawnattr_t settings;
    posix_spawnattr_init(&settings);
    sigset_t signals;
    sigemptyset(&signals);
    // The empty set blocks nothing in the child, whatever the test blocks. The attributes keep
    // their own copy, so the set can be filled again for the next call.
    posix_spawnattr_setsigmask(&settings, &signals);
    for (const int each : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, each);
    // A signal ignored by the test would stay ignored in the child, and the game could then not be
    // ended by it.
    posix_spawnattr_setsigdefault(&settings, &signals);
    // A process group of its own, as a shell gives each job: when the shell that started the test ends, the system
    // sends SIGHUP and SIGCONT to every stopped process in the test's group, which would wake a game stopped on
    // purpose.
    posix_spawnattr_setpgroup(&settings, 0);
    // Without its flag, each of the settings above would have no effect.
    posix_spawnattr_setflags(&settings, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, told.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after the file is opened as stdout, so that both streams share one file position and
    // do not write over each other.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    const int failure = posix_spawn(&id_, arguments[0], &streams, &settings, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    posix_spawnattr_destroy(&settings);
    if (failure) throw std::runtime_error("cannot start " + all[0]);
    // A child that has ended stays until it is waited for, so its end can always be watched.
    ended_ = static_cast<int>(syscall(SYS_pidfd_open, id_, 0));
    if (ended_ < 0) throw std::runtime_error(fmt::format("cannot watch {}: {}", all[0], std::strerror(errno)));
}

started_game::~started_game() {
    // After end the child is already waited for, and the system may have given its number to
    // another process.
    if (id_ != 0) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    close(ended_);
}

unsigned long started_game::window(std::chrono::seconds limit) const {
    int found[2];
    if (pipe2(found, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_adddup2(&output, found[1], STDOUT_FILENO);
    const std::string pid = std::to_string(id_);
    const char* words[] = {"xdotool", "search", "--sync", "--pid", pid.c_str(), nullptr};
    pid_t search = 0;
    const int failure = posix_spawnp(&search, words[0], &output, nullptr, const_cast<char**>(words), environ);
    posix_spawn_file_actions_destroy(&output);
    // With the test's copy of the write end closed, the read end hangs up if xdotool ends without
    // printing, and the wait does not run to its limit.
    close(found[1]);
    std::string window;
    if (failure != 0) {
        ADD_FAILURE() << "xdotool does not start";
    } else if (const auto ready =
                   first_ready({{.fd = found[0], .events = POLLIN}, {.fd = ended_, .events = POLLIN}}, limit);
               !ready) {
        ADD_FAILURE() << "the game neither showed a window nor ended within " << limit.count() << " s";
    } else if (*ready == 0) {
        char line[64] = {};
        // A failed read counts as no text. Of several lines only the first matters, since stoul
        // stops at the line break: "41\n57\n" gives 41.
        window = std::string(line, std::max<ssize_t>(read(found[0], line, sizeof line - 1), 0));
    }
    if (failure == 0) {
        kill(search, SIGTERM);
        waitpid(search, nullptr, 0);
    }
    close(found[0]);
    return window.empty() ? 0 : std::stoul(window);
}

void started_game::signal(int number) const {
    // kill with process id 0 would signal the test's own process group.
    if (id_ != 0) kill(id_, number);
}

std::string started_game::end(std::chrono::seconds limit) {
    if (id_ == 0) return "ended before";
    if (!first_ready({{.fd = ended_, .events = POLLIN}}, limit)) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
        id_ = 0;
        return "still running";
    }
    int status = 0;
    waitpid(id_, &status, 0);
    id_ = 0;
    if (WIFSIGNALED(status)) return fmt::format("killed by {}", strsignal(WTERMSIG(status)));
    return fmt::format("status {}", WEXITSTATUS(status));
}

}  // namespace we
