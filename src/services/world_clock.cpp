#include "services/world_clock.h"

#include <algorithm>

#include "base/log.h"

namespace we {
namespace {

/// Whether `text` begins with `shape`, in which "0" stands for any digit.
bool begins_like(std::string_view text, std::string_view shape) {
    return std::ranges::equal(text.substr(0, shape.size()), shape, [](char letter, char wanted) {
        return wanted == '0' ? letter >= '0' && letter <= '9' : letter == wanted;
    });
}

/// The date that opens the text and the first time of day in it. Fractions and the offset from UTC are dropped.
std::optional<date_time> wall_clock_in(std::string_view text) {
    constexpr std::string_view date = "0000-00-00";
    constexpr std::string_view time = "00:00:00";
    if (!begins_like(text, date)) return std::nullopt;
    for (auto rest = text; !rest.empty(); rest.remove_prefix(1)) {
        if (!begins_like(rest, time)) continue;
        return parse_date_time(fmt::format("{} {}", text.substr(0, date.size()), rest.substr(0, time.size())));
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
