#include "services/level_for_daily_puzzle.h"

namespace we {

std::string level_for_daily_puzzle::get_a_level_for_daily_puzzle(date_time day) const {
    const auto pick = keys_.daily_level(day);
    // The loader logs a pick that does not load; the day then gets the next level instead of none.
    if (auto picked = pick.get(); !picked.empty() && levels_.load(picked)) return picked;
    std::string result;
    for (const auto& list : lists_) {
        if (list.language != language_ || list.levels.empty()) continue;
        if (auto next = take_next(list.levels); !next.empty()) pick.set(result = std::move(next));
    }
    return result;
}

std::string level_for_daily_puzzle::take_next(const std::vector<std::string>& paths) const {
    // The rest of this round, then a fresh one: a level that does not load is used up without being given out.
    for (int round = 0; round < 2; ++round) {
        for (const auto& path : paths) {
            const auto used = keys_.daily_level_is_used(path);
            if (used.get()) continue;
            used.set(true);
            if (levels_.load(path)) return path;
        }
        for (const auto& path : paths) keys_.daily_level_is_used(path).set(false);
    }
    return {};
}

}  // namespace we
