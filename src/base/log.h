#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

// The development log. It goes to standard error and is never shown to the player.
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

/// Keeps the lines logged while it lives, at every level, in place of printing them.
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
    log_capture* outer_;
};

}  // namespace we
