#pragma once

#include "tools/libraries.h"
#include "tools/workshop.h"

namespace we {

/// The texts and pictures that pro and bonus levels offer beside those of their equation.
struct distractor_pools {
    word_pools word_Parts_for_use_in_levels;
    picture_pools image_Parts_for_use_in_levels;

    /// Empty the pools and refill them with what the levels offer, a pool for every twenty levels.
    void harvest_texts(const std::vector<listed_level>& sources);
    void harvest_pictures(const std::vector<listed_level>& sources);
    /// Drops texts of four letters or more, at most 500 from a pool.
    void remove_long_texts();

    /// The equation's pictures and distractors, then its texts and distractors in upper case. Refuses when there is
    /// no room for the equation, or when a distractor is needed and the pools have none.
    std::vector<level_part> parts_to_offer(const pro_level_base_info& info, random_source& random) const;
};

}  // namespace we
