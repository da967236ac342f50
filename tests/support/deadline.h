#pragma once

#include <chrono>
#include <string>
#include <thread>

namespace we::test {

/// Long enough for any wait of a test on a machine that runs four sanitized copies of the suites at once, and short
/// enough that a wait that a fault makes endless fails well before the test runner's own limit.
inline constexpr std::chrono::seconds generous_wait{120};

/// For a wait that only what it waits for can end, such as one inside the code under test. If it still lives after
/// that long, the test fails: it says what it waited for, stops the servers that it started, and ends the process.
class deadline {
public:
    explicit deadline(std::string awaited, std::chrono::seconds limit = generous_wait);
    ~deadline();
    deadline(const deadline&) = delete;
    deadline& operator=(const deadline&) = delete;

private:
    std::jthread watch_;
};

}  // namespace we::test
