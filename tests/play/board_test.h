#pragma once

#include "games/rows.h"
#include "play/play_test.h"

namespace we {

/// For playing on the game screens. Parts are named as for `row_of`.
struct board_test : play_test {
    void open(std::string_view screen, std::string_view asset);
    const level_& level() { return *services().levels.load(services().context.level.asset_name); }

    /// Taps the first such part that is free, without waiting.
    void lay(std::string_view names);
    /// The same, then settles.
    void play(std::string_view names);

    static part_row parts_in(node row);
    part_row row() { return parts_in(game->find("equation_holder/equation")); }
    int parts_in_use();

    /// The analytics events since the last call that mention `topic`, each followed by its values.
    std::vector<std::string> take_events(std::string_view topic = "passed");
};

}  // namespace we
