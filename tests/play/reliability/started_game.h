#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace we {

/// The real program, a child of the test, with the end signals at what the system leaves to a program that it starts,
/// and its stdout and stderr in a file. Killed, if still running, with the object.
class started_game {
public:
    /// `words` follow the program's name; `told` receives what it prints.
    started_game(const std::vector<std::string>& words, const std::filesystem::path& told);
    ~started_game();
    started_game(const started_game&) = delete;
    started_game& operator=(const started_game&) = delete;

    /// Its first window once it shows, or 0 once the program has ended without one; 0 and a failure when neither
    /// comes within `limit`.
    unsigned long window(std::chrono::seconds limit = std::chrono::seconds(60)) const;
    void signal(int number) const;
    /// How it ended ("status 0", "killed by Hangup"), once it has; "still running" if not within `limit`, when it is
    /// killed.
    std::string end(std::chrono::seconds limit);

private:
    pid_t id_ = 0;
    int ended_ = -1;  ///< readable once the program has ended
};

}  // namespace we
