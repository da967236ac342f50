/*
 * Lets a second start reach the game already running on the same data folder, over abstract Unix
 * sockets. The listener binds a name for each place of the folder; a caller derives the same names
 * and tries them in turn until one replies with the agreed word. Both ends check the other's user
 * id. While the game sleeps, the watch's thread polls the listener's sockets, notes a caller in a
 * shared atomic flag and wakes the game, whose next summoned() reads and clears that flag.
 */
#include "platform/window_summons.h"

#include <fmt/core.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>

#include "base/log.h"
#include "platform/folder_lock.h"
#include "platform/folder_places.h"

namespace we {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view answer = "coming";
constexpr int answer_wait_ms = 2000;

struct summons_address {
    sockaddr_un address{};
    socklen_t length = 0;

    const sockaddr* data() const { return reinterpret_cast<const sockaddr*>(&address); }
};

/// An abstract name, which needs no file and no room in the data folder, and ends with its process. Any program may
/// take any such name: the user in it only keeps one user's games from meeting another's.
std::string name_of(const fs::path& place) {
    // The hash keeps the name short whatever the path's length: 15 characters, a user id of at
    // most 10 digits, a blank and 16 hex digits make 42, well within sun_path.
    return fmt::format("word-equations {} {:016x}", ::geteuid(), std::hash<std::string>{}(place.string()));
}

summons_address address_of(const fs::path& place) {
    summons_address named;
    named.address.sun_family = AF_UNIX;
    const auto name = name_of(place);
    // Copying starts at the second byte because a leading NUL, left by the initialiser, is what
    // makes the name abstract.
    name.copy(named.address.sun_path + 1, sizeof named.address.sun_path - 2);
    // Every byte within the length belongs to an abstract name, so the unused tail must not be
    // counted. A 36-character name gives 2 + 1 + 36 = 39.
    named.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return named;
}

/// Told by the system, so no program can pass for another user's.
bool of_this_user(int connected) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(connected, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

enum class holder { none, this_user, another_user };

holder connect_to(int caller, const summons_address& named) {
    if (::connect(caller, named.data(), named.length) != 0) return holder::none;
    return of_this_user(caller) ? holder::this_user : holder::another_user;
}

/// Who holds a name that is taken: a program that does not listen on it summons nothing, as one of another user's.
holder holder_of(const summons_address& named) {
    const int caller = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (caller < 0) return holder::none;
    // When the holder is a running game, this connection alone counts as a summons there, though
    // its answer is not read here.
    const auto found = connect_to(caller, named);
    ::close(caller);
    return found;
}

}  // namespace

summons_listener::summons_listener(const fs::path& data_dir) {
    for (const auto& place : places_of(data_dir)) {
        const auto named = address_of(place);
        const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const bool bound = listening >= 0 && ::bind(listening, named.data(), named.length) == 0;
        if (bound && ::listen(listening, 4) == 0) {
            sockets_.push_back(listening);
            continue;
        }
        // Kept at once, since closing the socket and asking for the holder may both overwrite
        // errno.
        const int refusal = errno;
        if (listening >= 0) ::close(listening);
        // The name outlives the folder: taken, it tells of a game on it even once the folder and its lock are gone.
        const auto held = !bound && refusal == EADDRINUSE ? holder_of(named) : holder::none;
        if (held == holder::this_user) {
            // The destructor does not run for a constructor that throws, so the sockets opened for
            // earlier places are closed here.
            let_go();
            throw data_folder_in_use(data_dir);
        }
        log_warning("a second start with {} cannot bring this window forward through {}: {}", data_dir.string(),
                    place.string(),
                    held == holder::another_user ? "another user's program holds its name" : std::strerror(refusal));
    }
}

summons_listener::~summons_listener() {
    let_go();
}

void summons_listener::let_go() {
    for (const int listening : sockets_) ::close(listening);
    sockets_.clear();
}

bool summons_listener::summoned() {
    // Called before the flag is looked at: placed after the || it would be skipped whenever the
    // flag was set, and callers would go on waiting.
    const bool asked_here = answer_callers();
    return asked_.exchange(false) || asked_here;
}

bool summons_listener::answer_callers() {
    bool asked = false;
    for (const int listening : sockets_) {
        // The listening sockets do not block, so accept4 fails once the queue is empty, and that
        // ends the loop.
        for (int caller; (caller = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            if (of_this_user(caller)) {
                asked = true;
                // MSG_NOSIGNAL keeps a caller that has already hung up from ending the game with
                // SIGPIPE.
                [[maybe_unused]] const auto sent =
                    ::send(caller, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            }
            ::close(caller);
        }
    }
    return asked;
}

summons_watch::summons_watch(summons_listener& listener, std::function<void()> wake)
    : listener_(listener), wake_(std::move(wake)), stop_(::eventfd(0, EFD_CLOEXEC)) {
    // The thread reads sockets_ without a lock, so the listener must outlive the watch and leave
    // its sockets as they are.
    if (!listener_.sockets_.empty() && stop_ >= 0) thread_ = std::thread([this] { watch(); });
}

summons_watch::~summons_watch() {
    if (thread_.joinable()) {
        [[maybe_unused]] const auto written = ::eventfd_write(stop_, 1);
        // Joined before stop_ is closed, so the thread cannot poll a descriptor that is gone or
        // reused.
        thread_.join();
    }
    if (stop_ >= 0) ::close(stop_);
}

void summons_watch::watch() {
    std::vector<pollfd> waiting{{.fd = stop_, .events = POLLIN, .revents = 0}};
    for (const int listening : listener_.sockets_) waiting.push_back({.fd = listening, .events = POLLIN, .revents = 0});
    for (;;) {
        if (::poll(waiting.data(), waiting.size(), -1) < 0 && errno != EINTR) return;
        // A broken descriptor would make poll return at once each time, so the thread ends instead
        // of spinning.
        if (std::ranges::any_of(waiting,
                                [](const pollfd& each) { return (each.revents & (POLLERR | POLLNVAL)) != 0; }) ||
            waiting.front().revents != 0) {
            return;
        }
        if (listener_.answer_callers()) {
            // Set before the wake, so that the game finds it when it looks.
            listener_.asked_ = true;
            wake_();
        }
    }
}

std::vector<std::string> summons_names(const fs::path& data_dir) {
    std::vector<std::string> names;
    for (const auto& place : places_of(data_dir)) names.push_back(name_of(place));
    return names;
}

bool summon_running_game(const fs::path& data_dir) {
    for (const auto& place : places_of(data_dir)) {
        const int caller = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (caller < 0) return false;
        char heard[answer.size()] = {};
        pollfd waiting{.fd = caller, .events = POLLIN, .revents = 0};
        // The wait is bounded for each place: with three places whose holders stay silent it can
        // take 6 s.
        const bool answered = connect_to(caller, address_of(place)) == holder::this_user &&
                              ::poll(&waiting, 1, answer_wait_ms) == 1 &&
                              ::recv(caller, heard, sizeof heard, MSG_WAITALL) == std::ssize(answer) &&
                              std::string_view(heard, sizeof heard) == answer;
        ::close(caller);
        if (answered) return true;
    }
    return false;
}

}  // namespace we
