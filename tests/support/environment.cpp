/*
 * Changes the surroundings of a test and puts them back: environment variables, the file size
 * limit, the user that runs a check, and the display. The guards act in their constructors and
 * undo it in their destructors, so nested ones must end in reverse order. The virtual display
 * builds on the variable guard to point programs at its own server.
 */
#include "support/environment.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace we::test {

scoped_variable::scoped_variable(std::string name, const std::string& value) : name_(std::move(name)) {
    // An empty optional means that the variable was unset, which differs from set but empty; the
    // destructor then removes it.
    if (const char* before = std::getenv(name_.c_str())) before_ = before;
    setenv(name_.c_str(), value.c_str(), true);
}

scoped_variable::~scoped_variable() {
    before_ ? setenv(name_.c_str(), before_->c_str(), true) : unsetenv(name_.c_str());
}

full_disk::full_disk(unsigned long room) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    usual_ = limit.rlim_cur;
    // By default this signal kills the process; ignored, it lets the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops. The hard one stays, so the destructor may raise the soft one
    // again without privileges.
    limit.rlim_cur = room;
    setrlimit(RLIMIT_FSIZE, &limit);
}

full_disk::~full_disk() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = usual_;
    setrlimit(RLIMIT_FSIZE, &limit);
}

void expect_unprivileged(const std::filesystem::path& folder, const std::function<void()>& check) {
    constexpr uid_t nobody = 65534;
    const bool root = geteuid() == 0;
    if (root) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // `lchown` changes a symbolic link itself, not the file that it points to, which may
            // lie outside the folder.
            ASSERT_EQ(lchown(entry.path().c_str(), nobody, nobody), 0);
        }
        ASSERT_EQ(chown(folder.c_str(), nobody, nobody), 0);
    }
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first, since after `setuid` the process may no longer change it.
        if (root && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(2);
        // The child must end here, whatever happens, and not go on with the parent's tests.
        try {
            check();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // A child killed by a signal has not exited, so a crash fails here too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's failures are above";
}

std::string output_of(const std::string& command) {
    std::string output;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char chunk[512];
    while (const auto read = std::fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, read);
    // Output read before a failure is dropped, so callers never see half a result.
    return pclose(pipe) == 0 ? output : std::string();
}

// The server prints the number of the free display that it took once it is ready.
virtual_display::virtual_display(const std::string& size, int depth)
    : server_output_(popen(
          ("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 " + size + "x" + std::to_string(depth) + " 2>/dev/null")
              .c_str(),
          "r")) {
    // The shell prints its own process id and then becomes the server through `exec`, so the id is
    // the server's. The second number arrives once the server is ready, so this read is also the
    // wait for it: an output of 99 makes DISPLAY ":99".
    int number = 0;
    if (!server_output_ || std::fscanf(server_output_, "%d %d", &server_id_, &number) != 2) {
        throw std::runtime_error("Xvfb does not start");
    }
    display_.emplace("DISPLAY", ":" + std::to_string(number));
}

virtual_display::~virtual_display() {
    kill(server_id_, SIGTERM);
    // `pclose` waits for the server to end, so the signal must come first.
    pclose(server_output_);
}

void with_svg_refusals_kept(const std::function<void()>& action) {
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler refusals_kept;
#endif
    action();
}

}  // namespace we::test

/// SDL connects to D-Bus when it opens a display, and that library never frees its global tables.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}
