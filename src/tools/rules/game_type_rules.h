#pragma once

#include <string_view>

#include "content/level.h"

namespace we {

/// How the level filler judges the levels of one game type, and the entries of its base.
struct game_type_rules {
    std::string_view game_type;
    bool (*level_is_right)(const level_&);
    bool (*entry_is_right)(const level_&);
    bool (*are_similar)(const level_&, const level_&);
};

/// For "one", "six", "clue" or "=". Under any other game type all is right and nothing is similar.
const game_type_rules& rules_of_game_type(std::string_view game_type);

/// Whether an entry holds a complete equation or complete words.
bool level_info_base_is_filled(const level_& entry);

}  // namespace we
