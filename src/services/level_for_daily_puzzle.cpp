#include "services/level_for_daily_puzzle.h"

#include <algorithm>

namespace we {

std::string level_for_daily_puzzle::get_a_level_for_daily_puzzle(date_time day) const {
    const auto pick = keys_.daily_level(day);
    if (auto picked = pick.get(); !picked.empty()) return picked;
    for (const auto& list : lists_) {
        if (list.language == language_ && !list.levels.empty()) pick.set(take_next(list.levels));
    }
    return pick.get();
}

std::string level_for_daily_puzzle::take_next(const std::vector<std::string>& paths) const {
    auto next = std::ranges::find_if(paths, [&](const auto& path) { return !keys_.daily_level_is_used(path).get(); });
    if (next == paths.end()) {
        for (const auto& path : paths) keys_.daily_level_is_used(path).set(false);
        next = paths.begin();
    }
    keys_.daily_level_is_used(*next).set(true);
    return *next;
}

}  // namespace we
