/*
 * Answers the game's questions to a desktop: the time since the start from a clock that never goes
 * back, links through xdg-open, and the data folders from the environment. An address reaches
 * `start_opener` only after `open_address` has checked its scheme.
 */
#include "platform/desktop_device.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "base/log.h"
#include "base/text.h"

namespace we {
namespace {

/// No shell sees the address, and the game does not wait for the browser.
void start_opener(std::string address) {
    // The argument list needs writable characters, hence the strings owned by this function.
    std::string opener = "xdg-open";
    char* const arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ)) {
        log_warning("cannot open {}: {}: {}", address, opener, std::strerror(error));
        return;
    }
    // It shares nothing, and only reaps the opener when it ends.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

// Only an absolute path counts. An unset or empty variable, or a relative one such as "data",
// gives an empty path, so that progress does not depend on the current folder.
std::filesystem::path folder_in_variable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

std::filesystem::path user_data_dir() {
    if (const auto data = folder_in_variable("XDG_DATA_HOME"); !data.empty()) return data;
    if (const auto home = folder_in_variable("HOME"); !home.empty()) return home / ".local/share";
    return {};
}

}  // namespace

double desktop_device::seconds_since_start() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

void desktop_device::open_address(const std::string& address) {
    const auto colon = address.find(':');
    const auto scheme = colon == address.npos ? "" : to_lower(address.substr(0, colon));
    if (scheme == "http" || scheme == "https" || (!scheme.empty() && scheme == to_lower(store_scheme_))) {
        start_opener(address);
    } else {
        log_warning("\"{}\" is not opened: it is no web or app-store address", address);
    }
}

void desktop_device::keep_display_awake() {
    SDL_DisableScreenSaver();
}

std::filesystem::path default_data_dir() {
    const auto data = user_data_dir();
    // Appending to an empty path would give a relative folder, so empty stays empty.
    return data.empty() ? data : data / "word-equations-progress";
}

std::filesystem::path earlier_data_dir() {
    const auto data = user_data_dir();
    return data.empty() ? data : data / "word-equations";
}

}  // namespace we
