/*
 * Turns the stored moment of a video hint and the current local time into the seconds of rest that
 * are left, by bringing both onto one tick scale before subtracting.
 */
#include "games/single/picture_word/video_countdown.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>
#include <ctime>
#include <limits>

namespace we {
namespace {

constexpr long long rest_seconds = 900;
constexpr std::int64_t ticks_per_second = 10'000'000;
constexpr std::int64_t tick_bits = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t top_bit = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t seconds_before_1970 = 62'135'596'800;

std::int64_t ticks_of(date_time moment, bool as_universal_time) {
    std::tm fields{.tm_sec = moment.second,
                   .tm_min = moment.minute,
                   .tm_hour = moment.hour,
                   .tm_mday = moment.day,
                   .tm_mon = moment.month - 1,
                   .tm_year = moment.year - 1900,
                   .tm_isdst = -1};
    // mktime() reads the fields as local time and converts them to universal time, while timegm()
    // keeps the clock reading as it is, so the current moment can match either kind of stored one.
    return ((as_universal_time ? std::mktime(&fields) : timegm(&fields)) + seconds_before_1970) * ticks_per_second;
}

}  // namespace

std::optional<long long> video_hint_wait(std::string_view hinted_time, date_time local_now) {
    std::int64_t stored = 0;
    const char* const end = hinted_time.data() + hinted_time.size();
    const auto parsed = std::from_chars(hinted_time.data(), end, stored);
    if (parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;

    // Ten minutes after saving, 600 seconds have passed and 300 are left; at exactly 900 the rest
    // is over.
    const long long passed = (ticks_of(local_now, stored < 0) - (stored & tick_bits)) / ticks_per_second;
    return passed < rest_seconds ? std::optional{rest_seconds - passed} : std::nullopt;
}

void save_datetime(date_time local_moment, const stored_text& key) {
    // The top bit makes the number negative, which is what video_hint_wait() tests for.
    key.set(std::to_string(ticks_of(local_moment, true) | top_bit));
}

std::string minutes_and_seconds(long long duration) {
    return fmt::format("{:02}:{:02}", duration / 60, duration % 60);
}

}  // namespace we
