#include "support/deadline.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>

#include "support/folders.h"

namespace we {
namespace {

using namespace std::chrono_literals;

/// Whether the process, not a child of this one, ends within that long; true if it has already gone.
bool ends_within(pid_t process, std::chrono::milliseconds limit) {
    const int watched = static_cast<int>(syscall(SYS_pidfd_open, process, 0));
    if (watched < 0) return errno == ESRCH;
    pollfd end{.fd = watched, .events = POLLIN};
    const bool ended = poll(&end, 1, static_cast<int>(limit.count())) == 1;
    close(watched);
    return ended;
}

// A wait that its event never ends fails the test in its own words, and stops the servers that the test started,
// which would otherwise outlive it.
TEST(deadline, ends_a_wait_that_outlives_it_saying_what_it_waited_for_and_stops_the_test_s_children) {
    const test::temporary_folder folder;
    const auto noted = folder.path() / "server";
    const auto stuck = [&] {
        const char* words[] = {"sleep", "300", nullptr};
        // Holding none of the test's pipes, so that only its own end can keep the test waiting.
        posix_spawn_file_actions_t only_its_streams;
        posix_spawn_file_actions_init(&only_its_streams);
        posix_spawn_file_actions_addclosefrom_np(&only_its_streams, STDERR_FILENO + 1);
        pid_t server = 0;
        if (posix_spawnp(&server, words[0], &only_its_streams, nullptr, const_cast<char**>(words), environ) != 0) {
            _exit(3);
        }
        std::ofstream(noted) << server;
        const test::deadline limit("an answer that never comes", 1s);
        std::this_thread::sleep_for(5s);
        _exit(0);
    };
    EXPECT_EXIT(stuck(), testing::ExitedWithCode(1),
                "Failure: gave up after 1 s waiting for an answer that never comes");
    pid_t server = 0;
    ASSERT_TRUE(std::ifstream(noted) >> server) << "the stuck test started nothing";
    EXPECT_TRUE(ends_within(server, 10s)) << "the server that the test started outlived it";
}

}  // namespace
}  // namespace we
