/*
 * Reads, writes and shifts wall-clock moments, leaving month lengths and leap years to the
 * standard calendar. Parsing checks the text's shape first and its numbers second, so the
 * conversion between them meets nothing but digits. What to_text writes for a real moment in years
 * 1 to 9999, parse_date_time reads back.
 */
#include "base/date.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace we {
namespace {

std::chrono::year_month_day calendar_day(date_time moment) {
    return std::chrono::year{moment.year} / moment.month / moment.day;
}

// A '0' in the shape stands for any digit, and other characters for themselves. The lengths must
// agree too, so text with anything after the date fails.
bool has_shape(std::string_view text, std::string_view shape) {
    return std::ranges::equal(text, shape, [](char letter, char expected) {
        return expected == '0' ? letter >= '0' && letter <= '9' : letter == expected;
    });
}

}  // namespace

date_time local_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

date_time add_seconds(date_time moment, long long seconds) {
    namespace chrono = std::chrono;
    // The seconds may run past 59 or below 0 here: 2024-02-28 23:59:50 plus 15 is 23:59 and 65
    // seconds, which splits below into 2024-02-29 and 00:00:05.
    const auto point = chrono::sys_days{calendar_day(moment)} + chrono::hours{moment.hour} +
                       chrono::minutes{moment.minute} + chrono::seconds{moment.second + seconds};
    const auto midnight = chrono::floor<chrono::days>(point);
    const chrono::year_month_day day{midnight};
    const chrono::hh_mm_ss time{point - midnight};
    return {static_cast<int>(day.year()),
            static_cast<int>(unsigned{day.month()}),
            static_cast<int>(unsigned{day.day()}),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

std::string date_key(date_time moment) {
    return fmt::format("{}/{}/{}", moment.year, moment.month, moment.day);
}

std::string to_text(date_time moment) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", moment.year, moment.month, moment.day, moment.hour,
                       moment.minute, moment.second);
}

std::optional<date_time> parse_date_time(std::string_view text) {
    if (!has_shape(text, "0000-00-00") && !has_shape(text, "0000-00-00 00:00:00")) return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t digits) {
        // A date alone is 10 characters long, so the time fields, from 11 on, read as 0.
        return at < text.size() ? std::stoi(std::string(text.substr(at, digits))) : 0;
    };
    const date_time moment{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
    // "2024-02-30" has the right shape and fails at ok(). Year 0 passes ok(), so it is refused
    // apart.
    const bool exists =
        moment.year > 0 && calendar_day(moment).ok() && moment.hour < 24 && moment.minute < 60 && moment.second < 60;
    return exists ? std::optional{moment} : std::nullopt;
}

}  // namespace we
