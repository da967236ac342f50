/*
 * Turns game events into calls to send, and implements the client that keeps them in a local file.
 * The level helpers put the level first among the values and then take the same path as custom
 * events. The file client writes each event as a line of JSON, moving a full file aside
 * beforehand. An event that cannot be written is dropped with a warning, so the game goes on.
 */
#include "platform/analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/log.h"
#include "content/json_fields.h"

namespace we {
namespace {

analytics_values with_first(analytics_values values, std::string name, stored_value value) {
    values.emplace(values.begin(), std::move(name), std::move(value));
    return values;
}

std::string as_line(const analytics_event& event, date_time moment) {
    json line{{"time", to_text(moment)}, {"event", event.name}, {"values", json::object()}};
    for (const auto& [name, value] : event.values) {
        // Parentheses matter here: json{held} could wrap the value in an array. A name that occurs
        // twice keeps its last value.
        line["values"][name] = std::visit([](const auto& held) { return json(held); }, value);
    }
    // Invalid UTF-8 is replaced, where the default handler would throw. Line breaks inside texts
    // are escaped, so an event stays on one line.
    return line.dump(-1, ' ', false, json::error_handler_t::replace) + '\n';
}

/// Without waiting: a pipe that nobody reads would hold the game up for good. Only a file is written to.
bool append(const std::filesystem::path& file, const std::string& line) {
    // O_APPEND places each write at the current end of the file.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    struct stat found {};
    // A partial write counts as a failure.
    const bool written = ::fstat(descriptor, &found) == 0 && S_ISREG(found.st_mode) &&
                         ::write(descriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ::close(descriptor);
    return written;
}

}  // namespace

void analytics_client::custom_event(std::string name, analytics_values values) {
    send({std::move(name), std::move(values)});
}

void analytics_client::level_start(int level_index, analytics_values values) {
    send({"level_start", with_first(std::move(values), "level_index", level_index)});
}

void analytics_client::level_start(std::string level_name, analytics_values values) {
    send({"level_start", with_first(std::move(values), "level_name", std::move(level_name))});
}

void analytics_client::level_complete(int level_index, analytics_values values) {
    send({"level_complete", with_first(std::move(values), "level_index", level_index)});
}

void analytics_client::level_complete(std::string level_name, analytics_values values) {
    send({"level_complete", with_first(std::move(values), "level_name", std::move(level_name))});
}

void analytics_file::send(const analytics_event& event) {
    const auto line = as_line(event, clock_.local_time());
    std::error_code failure;
    const auto size = std::filesystem::file_size(file_, failure);
    // No size usually means no file yet. Creating the folders clears `failure` when it succeeds,
    // so the first event is still written.
    if (failure) {
        std::filesystem::create_directories(file_.parent_path(), failure);
    } else if (size + line.size() > size_cap_) {
        // Replaces an earlier ".old" file, so at most two files remain. With a cap of 1000, a file
        // of 950 bytes and a line of 60 is moved first; a line of 50 still fits.
        std::filesystem::rename(file_, file_.string() + ".old", failure);
    }
    if (failure || !append(file_, line)) {
        log_warning("cannot write to {}", file_.string());
    }
}

}  // namespace we
