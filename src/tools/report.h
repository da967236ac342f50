#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace we {

/// What an operation has to say, a line each.
class tool_report {
public:
    template <class... Values>
    void finding(fmt::format_string<Values...> format, Values&&... values) {
        note(format, std::forward<Values>(values)...);
        has_findings_ = true;
    }

    /// A line that leaves the run clean.
    template <class... Values>
    void note(fmt::format_string<Values...> format, Values&&... values) {
        lines_.push_back(fmt::format(format, std::forward<Values>(values)...));
    }

    const std::vector<std::string>& lines() const { return lines_; }
    bool has_findings() const { return has_findings_; }

private:
    std::vector<std::string> lines_;
    bool has_findings_ = false;
};

}  // namespace we
