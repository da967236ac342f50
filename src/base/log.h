#pragma once

#include <fmt/core.h>

#include <mutex>
#include <set>
#include <string>
#include <vector>

// The development log. It goes to standard error and is never shown to the player. Any thread may write to it.
namespace we {

enum class log_level { info, warning, error };

void write_log(log_level level, const std::string& line);
/// Lines below this level are not printed. Warnings and errors are, unless told otherwise.
void set_log_level(log_level level);

template <class... Values>
void log_info(fmt::format_string<Values...> format, Values&&... values) {
    write_log(log_level::info, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void log_warning(fmt::format_string<Values...> format, Values&&... values) {
    write_log(log_level::warning, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void log_error(fmt::format_string<Values...> format, Values&&... values) {
    write_log(log_level::error, fmt::format(format, std::forward<Values>(values)...));
}

/// A fault of the game itself, such as a name that names nothing: an error, which tests make fail at once.
void report_fault(const std::string& line);
using fault_handler = void (*)(const std::string& line);
/// For tests: called with each fault, after it is logged. Returns the handler it replaces.
fault_handler on_fault(fault_handler handler);

template <class... Values>
void log_fault(fmt::format_string<Values...> format, Values&&... values) {
    report_fault(fmt::format(format, std::forward<Values>(values)...));
}

/// Tells whether a name comes up for the first time, to whichever thread asks, so that a problem is logged once.
class once_only {
public:
    bool first(const std::string& name);

private:
    std::mutex mutex_;
    std::set<std::string> seen_;
};

/// Keeps the lines logged while it lives, at every level and from every thread, in place of printing them. Its lists
/// are read while no other thread logs.
class log_capture {
public:
    log_capture();
    ~log_capture();
    log_capture(const log_capture&) = delete;
    log_capture& operator=(const log_capture&) = delete;

    std::vector<std::string> lines;
    /// The warnings and errors among them.
    std::vector<std::string> problems;

private:
    log_capture* outer_ = nullptr;
};

}  // namespace we
