#include "services/world_clock.h"

#include "base/log.h"

namespace we {
namespace {

/// The date that opens the text and the first time of day in it. Fractions and the offset from UTC are dropped.
std::optional<date_time> wall_clock_in(std::string_view text) {
    constexpr std::size_t date_length = 10;
    constexpr std::size_t time_length = 8;
    for (auto start = date_length; start + time_length <= text.size(); ++start) {
        const auto joined = fmt::format("{} {}", text.substr(0, date_length), text.substr(start, time_length));
        if (const auto moment = parse_date_time(joined)) return moment;
    }
    return std::nullopt;
}

}  // namespace

world_clock::world_clock(world_time_source& source, const device& machine) : device_(machine) {
    log_info("getting real datetime...");
    source.request([this](const world_time_answer& answer) { read(answer); });
}

date_time world_clock::get_date_time() const {
    return answer_ ? add_seconds(*answer_, static_cast<long long>(device_.seconds_since_start())) : date_time{};
}

void world_clock::read(const world_time_answer& answer) {
    if (!answer.error.empty()) return log_warning("Error: {}", answer.error);
    answer_ = wall_clock_in(answer.datetime);
    if (!answer_) return log_warning("the world-time answer holds no date and time");
    log_info("Success.");
}

}  // namespace we
