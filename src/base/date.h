#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace we {

/// A wall-clock moment without a time zone. The default, the first moment of year 1, stands for "not known".
struct date_time {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const date_time&) const = default;
};

/// The device's local date and time.
date_time local_now();
date_time add_seconds(date_time moment, long long seconds);
/// "2024/1/5": the form of dates in stored keys.
std::string date_key(date_time moment);
/// "2024-01-05 21:07:33".
std::string to_text(date_time moment);
/// Reads "2024-01-05" or "2024-01-05 21:07:33"; nothing for any other text or an impossible date.
std::optional<date_time> parse_date_time(std::string_view text);

}  // namespace we
