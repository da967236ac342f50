#include "platform/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace we {
namespace {

constexpr int caught[] = {SIGTERM, SIGINT, SIGHUP};
/// What the pipe carries: a signal came, or the watch is to stop.
constexpr char ending = 'e';
constexpr char stopping = 's';

// A handler can reach only what is global. Both are touched there only in ways that a handler may.
std::atomic<bool> end_asked = false;
int wake_pipe[2] = {-1, -1};
struct sigaction before[std::size(caught)];

static_assert(std::atomic<bool>::is_always_lock_free);

void put(char what) {
    while (::write(wake_pipe[1], &what, 1) < 0 && errno == EINTR) {
    }
}

extern "C" void on_end_signal(int) {
    const int kept = errno;
    // Only the first wakes, so that the pipe never fills.
    if (!end_asked.exchange(true)) put(ending);
    errno = kept;
}

}  // namespace

end_signals::end_signals() {
    if (wake_pipe[0] >= 0) throw std::logic_error("the end signals are caught already");
    if (::pipe2(wake_pipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the end signals");
    end_asked = false;
    struct sigaction handling {};
    handling.sa_handler = on_end_signal;
    handling.sa_flags = SA_RESTART;
    // A second signal waits while the first is handled rather than running the handler within it.
    sigemptyset(&handling.sa_mask);
    for (const int each : caught) sigaddset(&handling.sa_mask, each);
    for (std::size_t index = 0; index < std::size(caught); ++index) {
        // As a shell leaves SIGINT to a job in the background, and nohup SIGHUP: the one who started it chose.
        sigaction(caught[index], nullptr, &before[index]);
        if (before[index].sa_handler != SIG_IGN) sigaction(caught[index], &handling, nullptr);
    }
}

end_signals::~end_signals() {
    // Once asked, the program is on its way out, and more signals must not cut that short with another status.
    if (!end_asked) {
        for (std::size_t index = 0; index < std::size(caught); ++index) {
            sigaction(caught[index], &before[index], nullptr);
        }
    }
    for (int& end : wake_pipe) ::close(std::exchange(end, -1));
}

bool end_signals::asked() const {
    return end_asked;
}

end_signal_watch::end_signal_watch(const end_signals&, std::function<void()> end)
    : end_(std::move(end)), thread_([this] { watch(); }) {}

void end_signal_watch::watch() const {
    // The pipe carries the end once, and an earlier watch may have taken it: the program is on its way out all the
    // same, and whatever window it shows now must close.
    bool told = end_asked;
    if (told) end_();
    for (;;) {
        char heard = 0;
        const auto got = ::read(wake_pipe[0], &heard, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got != 1 || heard == stopping) return;
        if (!std::exchange(told, true)) end_();
    }
}

end_signal_watch::~end_signal_watch() {
    put(stopping);
    thread_.join();
}

}  // namespace we
