#pragma once

#include <string_view>

#include "engine/node.h"

namespace we {

class game_language;

struct level_titles {
    node title_level_number;
    node title_pack_name;
    node level_code;  ///< the asset's name, hidden from players

    /// "LEVEL 3" over the name, which is in reading order and may have several lines.
    void show(const game_language& language, bool rtl, int level_number, std::string_view name) const;
    /// With another word, in display order, in place of "LEVEL".
    void show(const game_language& language, bool rtl, std::string_view word_for_level, int level_number,
              std::string_view name) const;
};

}  // namespace we
