/*
 * Runs a watchdog thread that ends the whole process, with a message, unless its owner is
 * destroyed before the limit.
 */
#include "support/deadline.h"

#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace we::test {
namespace {

/// Such as an Xvfb, which would outlive the process and keep its display.
void stop_children() {
    std::error_code failed;
    // The kernel lists children by the thread that started them, so each thread is visited.
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task", failed)) {
        std::ifstream children(thread.path() / "children");
        for (pid_t child = 0; children >> child;) kill(child, SIGTERM);
    }
}

}  // namespace

deadline::deadline(std::string awaited, std::chrono::seconds limit)
    : watch_([awaited = std::move(awaited), limit](const std::stop_token& stop) {
          std::mutex none;
          std::unique_lock lock(none);
          // The predicate stays false, so a spurious wake-up cannot end the wait; only a stop
          // request or the limit does.
          std::condition_variable_any().wait_for(lock, stop, limit, [] { return false; });
          if (stop.stop_requested()) return;
          std::fprintf(stderr, "Failure: gave up after %lld s waiting for %s\n", static_cast<long long>(limit.count()),
                       awaited.c_str());
          std::fflush(stderr);
          stop_children();
          // Destructors and exit handlers are skipped, as the stuck thread may hold what they
          // need.
          _exit(1);
      }) {}

// Destroying the `jthread` requests the stop and joins, so this returns promptly.
deadline::~deadline() = default;

}  // namespace we::test
