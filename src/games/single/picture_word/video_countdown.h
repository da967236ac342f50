#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date.h"
#include "services/stored_key.h"

// The quarter of an hour for which the video hint rests.
namespace we {

/// What is left of it, in seconds; nothing when it is over or the text is no date. `hinted_time` is a signed 64-bit
/// count of 100-nanosecond ticks since the year 1, whose top bit says that it is universal time.
std::optional<long long> video_hint_wait(std::string_view hinted_time, date_time local_now);

/// Stores a local moment in that form. Under `hinted_time`, with `first_hinted_is_done` set, it starts the rest.
void save_datetime(date_time local_moment, const stored_text& key);

/// "13:05".
std::string minutes_and_seconds(long long duration);

}  // namespace we
