#include "platform/window_summons.h"

#include <fmt/core.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string_view>

#include "base/log.h"
#include "platform/folder_lock.h"

namespace we {
namespace {

constexpr std::string_view answer = "coming";
constexpr int answer_wait_ms = 2000;

/// An abstract name, which needs no file and no room in the data folder, and ends with its process.
sockaddr_un address_for(const std::filesystem::path& data_dir, socklen_t& length) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::error_code unresolved;
    auto folder = std::filesystem::weakly_canonical(data_dir, unresolved).string();
    if (unresolved) folder = data_dir.string();
    const auto name = fmt::format("word-equations {:016x}", std::hash<std::string>{}(folder));
    name.copy(address.sun_path + 1, sizeof address.sun_path - 2);
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return address;
}

}  // namespace

summons_listener::summons_listener(const std::filesystem::path& data_dir)
    : socket_(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    socklen_t length = 0;
    const sockaddr_un address = address_for(data_dir, length);
    const bool bound = socket_ >= 0 && ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    // The name outlives the folder: taken, it tells of a game on it even once the folder and its lock are gone.
    if (!bound && socket_ >= 0 && errno == EADDRINUSE) {
        ::close(socket_);
        throw data_folder_in_use(data_dir);
    }
    if (!bound || ::listen(socket_, 4) != 0) {
        log_warning("a second start with {} cannot bring this window forward: {}", data_dir.string(),
                    std::strerror(errno));
        if (socket_ >= 0) ::close(socket_);
        socket_ = -1;
    }
}

summons_listener::~summons_listener() {
    if (socket_ >= 0) ::close(socket_);
}

bool summons_listener::summoned() {
    const bool asked_here = answer_callers();
    return asked_.exchange(false) || asked_here;
}

bool summons_listener::answer_callers() {
    if (socket_ < 0) return false;
    bool asked = false;
    for (int caller; (caller = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        asked = true;
        [[maybe_unused]] const auto sent = ::send(caller, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        ::close(caller);
    }
    return asked;
}

summons_watch::summons_watch(summons_listener& listener, std::function<void()> wake)
    : listener_(listener), wake_(std::move(wake)), stop_(::eventfd(0, EFD_CLOEXEC)) {
    if (listener_.socket_ >= 0 && stop_ >= 0) thread_ = std::thread([this] { watch(); });
}

summons_watch::~summons_watch() {
    if (thread_.joinable()) {
        [[maybe_unused]] const auto written = ::eventfd_write(stop_, 1);
        thread_.join();
    }
    if (stop_ >= 0) ::close(stop_);
}

void summons_watch::watch() {
    for (;;) {
        pollfd waiting[] = {{.fd = listener_.socket_, .events = POLLIN, .revents = 0},
                            {.fd = stop_, .events = POLLIN, .revents = 0}};
        if (::poll(waiting, 2, -1) < 0 && errno != EINTR) return;
        if (waiting[1].revents != 0 || (waiting[0].revents & (POLLERR | POLLNVAL)) != 0) return;
        if (listener_.answer_callers()) {
            listener_.asked_ = true;
            wake_();
        }
    }
}

bool summon_running_game(const std::filesystem::path& data_dir) {
    const int caller = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (caller < 0) return false;
    socklen_t length = 0;
    const sockaddr_un address = address_for(data_dir, length);
    char heard[answer.size()] = {};
    pollfd waiting{.fd = caller, .events = POLLIN, .revents = 0};
    const bool answered = ::connect(caller, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                          ::poll(&waiting, 1, answer_wait_ms) == 1 &&
                          ::recv(caller, heard, sizeof heard, MSG_WAITALL) == std::ssize(answer) &&
                          std::string_view(heard, sizeof heard) == answer;
    ::close(caller);
    return answered;
}

}  // namespace we
