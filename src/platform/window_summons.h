#pragma once

#include <filesystem>

namespace we {

/// How a second start with the same data folder reaches the game that holds it: through a socket named after the
/// folder, which the system removes with the process.
class summons_listener {
public:
    /// Listens for starts with that data folder; where it cannot, it logs why and hears nothing.
    explicit summons_listener(const std::filesystem::path& data_dir);
    ~summons_listener();
    summons_listener(const summons_listener&) = delete;
    summons_listener& operator=(const summons_listener&) = delete;

    /// Whether another start has asked for this game's window since the last call. Answers each, and never waits.
    bool summoned();

private:
    int socket_ = -1;
};

/// Asks the game that holds that data folder to bring its window forward. Tells whether it said it would.
bool summon_running_game(const std::filesystem::path& data_dir);

}  // namespace we
