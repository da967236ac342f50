#include "services/level_for_daily_puzzle.h"

#include "base/log.h"
#include "content/single_equation.h"

namespace we {

std::string level_for_daily_puzzle::get_a_level_for_daily_puzzle(date_time day) const {
    const auto pick = keys_.daily_level(day);
    // A pick that cannot be played would leave the day without a puzzle; the day gets the next level instead.
    if (auto picked = pick.get(); !picked.empty() && can_be_played(picked)) return picked;
    std::string result;
    for (const auto& list : lists_) {
        if (list.language != language_ || list.levels.empty()) continue;
        if (auto next = take_next(list.levels); !next.empty()) pick.set(result = std::move(next));
    }
    return result;
}

bool level_for_daily_puzzle::can_be_played(const std::string& path) const {
    // The loader logs a path that does not load.
    const auto level = levels_.load(path);
    if (!level) return false;
    const auto fault = fault_of_single_equation(*level);
    if (fault) log_warning("the daily level \"{}\" is passed over: {}", path, *fault);
    return !fault;
}

std::string level_for_daily_puzzle::take_next(const std::vector<std::string>& paths) const {
    // The rest of this round, then a fresh one: a level that cannot be played is used up without being given out.
    for (int round = 0; round < 2; ++round) {
        for (const auto& path : paths) {
            const auto used = keys_.daily_level_is_used(path);
            if (used.get()) continue;
            used.set(true);
            if (can_be_played(path)) return path;
        }
        for (const auto& path : paths) keys_.daily_level_is_used(path).set(false);
    }
    return {};
}

}  // namespace we
