/*
 * Walks the packs of each menu family of the current language in order of their sort number and
 * raises the family's stored frontier to the first pack whose reward is not given.
 */
#include "services/family_frontiers.h"

#include <algorithm>
#include <map>

#include "services/game_services.h"

namespace we {

void move_family_frontiers_past_finished_packs(const game_services& services) {
    const auto& keys = services.keys;
    const std::string prefix = services.language.language() + " ";
    for (const auto& entry : services.catalogues.mixed) {
        if (!entry.language.starts_with(prefix)) continue;
        std::map<int, std::string_view> codes;
        for (const auto& series : entry.packs_Series) {
            for (const auto& pack : series.packs_properties_and_levels) codes[pack.pack_sort_number] = pack.pack_code;
        }
        const std::string_view family = std::string_view(entry.language).substr(prefix.size());
        const auto frontier = keys.family_pack_frontier_of(family, entry.pack_number_for_start);
        const int stored = std::max(1, frontier.get());
        int newest = stored;
        // With a frontier of 3 and rewards for 3 and 4, it stops at 5; with every pack rewarded,
        // at packs_count + 1. A gap in the sort numbers stops it too, before codes[newest] could
        // insert an empty code.
        while (newest <= entry.packs_count && codes.contains(newest) &&
               keys.mixed_pack_reward_of(codes[newest]).get()) {
            ++newest;
        }
        if (newest != stored) frontier.set(newest);
    }
}

}  // namespace we
