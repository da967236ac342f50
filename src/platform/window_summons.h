#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace we {

/// How a second start with the same data folder reaches the game that holds it: through sockets named after the user
/// and each place that the folder's path passes through (see places_of), which the system removes with the process.
/// Only one game at a time can hold a name, whatever became of the folder, so a start that shares any place with a
/// game that runs finds it: however either spelt the folder, and after a link was put in its place. Only the user's
/// own games are answered, and another user's program that holds a name only keeps this game from hearing by it.
class summons_listener {
public:
    /// Listens for starts with that data folder; where it cannot, it logs why and hears nothing. Throws
    /// data_folder_in_use when another game of this user listens for them.
    explicit summons_listener(const std::filesystem::path& data_dir);
    ~summons_listener();
    summons_listener(const summons_listener&) = delete;
    summons_listener& operator=(const summons_listener&) = delete;

    /// Whether another start has asked for this game's window since the last call. Answers each, and never waits.
    bool summoned();

private:
    friend class summons_watch;
    /// Tells whether one asked. Either thread may answer: each caller is taken by one of them.
    bool answer_callers();

    void let_go();

    std::vector<int> sockets_;
    std::atomic<bool> asked_ = false;
};

/// While the game sleeps until the player does something, answers a second start at once and wakes the game, which
/// then brings its window forward. Its thread only waits on the listener's socket and answers callers.
class summons_watch {
public:
    /// `wake` is called on the watch's thread and must outlive it.
    summons_watch(summons_listener& listener, std::function<void()> wake);
    ~summons_watch();
    summons_watch(const summons_watch&) = delete;
    summons_watch& operator=(const summons_watch&) = delete;

private:
    void watch();

    summons_listener& listener_;
    std::function<void()> wake_;
    int stop_ = -1;
    std::thread thread_;
};

/// The abstract socket names that a game of this user on that data folder listens on, without their leading NUL.
std::vector<std::string> summons_names(const std::filesystem::path& data_dir);

/// Asks the user's game that holds that data folder to bring its window forward. Tells whether it said it would.
bool summon_running_game(const std::filesystem::path& data_dir);

}  // namespace we
