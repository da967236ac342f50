#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace we::test {

/// The names of the threads of that process that are none of the game's own, such as those that a sound driver
/// starts, whatever it calls them. The game's own carry the names that it gives them, or else the main thread's.
std::vector<std::string> foreign_threads(pid_t process = getpid());

/// For a wait on something that comes within moments when all goes well, also on a machine that runs four
/// sanitized copies of the suites at once: a fault fails the test by its own check, well before `generous_wait`.
inline constexpr std::chrono::seconds prompt_wait{10};

/// Whether `done` came true within `limit`, asked every millisecond.
bool comes_true(const std::function<bool()>& done, std::chrono::milliseconds limit = prompt_wait);

}  // namespace we::test
