#pragma once

#include <string>
#include <vector>

#include "content/catalogue.h"
#include "content/level_library.h"
#include "services/keys.h"

namespace we {

/// Hands out the current language's daily levels in list order, one for each day on which it is asked, round and round.
class level_for_daily_puzzle {
public:
    level_for_daily_puzzle(const std::vector<daily_levels_for_language>& lists, const std::string& language,
                           const key_catalogue& keys, level_library& levels)
        : lists_(lists), language_(language), keys_(keys), levels_(levels) {}

    /// The resource path of that day's level, the same all day; empty when the language has no daily level that can
    /// be played. A path that does not load, or names a level that the daily screen would refuse, whether listed or
    /// stored as the day's pick, is passed over for the next one, which is stored as the day's pick.
    std::string get_a_level_for_daily_puzzle(date_time day) const;

private:
    bool can_be_played(const std::string& path) const;
    std::string take_next(const std::vector<std::string>& paths) const;

    const std::vector<daily_levels_for_language>& lists_;
    const std::string& language_;
    const key_catalogue& keys_;
    level_library& levels_;
};

}  // namespace we
