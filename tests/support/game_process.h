#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/deadline.h"

namespace we::test {

/// How long a game may take to end once it is asked to: far more than saving takes on a loaded machine, far less
/// than a game at rest sleeps when nothing wakes it.
inline constexpr std::chrono::seconds prompt_end{5};
/// Longer than any timer of the game's start sleeps (its splash stands 2 s), so that a main thread that slept this
/// long is at rest with nothing due.
inline constexpr std::chrono::seconds rest_shown_by{3};

/// The real program, started as a child of the test, so that its end can always be watched and its status read.
/// It inherits the environment, so a `virtual_display` or `scoped_variable` made before it applies to it, and it
/// starts with SIGTERM, SIGINT and SIGHUP at their defaults and none blocked, as a desktop's menu starts it.
///
///     const test::virtual_display display;
///     test::game_process game(data_dir);
///     ASSERT_NE(game.await_window(), 0u);
///     ASSERT_TRUE(game.await_rest());
///     game.signal(SIGTERM);
///     const auto status = game.await_end(test::prompt_end);
///     ASSERT_TRUE(status) << "the game at rest went on after SIGTERM";
///     EXPECT_EQ(test::how_it_ended(*status), "ended with status 0");
///
/// No wait lasts longer than `generous_wait`: each then fails the test, saying what it waited for.
class game_process {
public:
    /// Started with `--data-dir data_dir` and the further words, its stdout and stderr both written to `output`.
    /// Throws std::runtime_error if it cannot start.
    explicit game_process(const std::filesystem::path& data_dir, const std::vector<std::string>& more = {},
                          const std::filesystem::path& output = "/dev/null");
    /// If it still runs, asks it to end with SIGTERM (going on if stopped), and kills it if it has not ended within
    /// `prompt_end`.
    ~game_process();
    game_process(const game_process&) = delete;
    game_process& operator=(const game_process&) = delete;

    pid_t id() const { return id_; }
    void signal(int number) const;

    /// Its first window once it shows one; 0 if it ends without one, or (failing the test) has none in time.
    unsigned long await_window() const;
    /// Waits until its main thread has slept for `quiet` without once waking. False if it ended first, and failing
    /// the test if it found no such rest in time. Only after its window shows, as the start may run that long
    /// without sleeping.
    bool await_rest(std::chrono::milliseconds quiet = rest_shown_by) const;
    /// Its wait status once it has ended, or nothing if it has not within `limit`. `meanwhile`, if given, is called
    /// between looks, which then come about every millisecond.
    std::optional<int> await_end(std::chrono::milliseconds limit = generous_wait,
                                 const std::function<void()>& meanwhile = {});

    /// How often each of its threads has gone to sleep and woken, by name and thread id; empty once it has ended.
    std::map<std::string, long> wake_ups_by_thread() const;

private:
    pid_t id_ = 0;
    /// Readable once it has ended.
    int end_ = -1;
    bool reaped_ = false;
};

/// "ended with status N" or "killed by SIGNAL", for a message.
std::string how_it_ended(int status);
/// How it ended within `limit`, or "still running".
std::string how_it_ended(game_process& game, std::chrono::milliseconds limit);

}  // namespace we::test
