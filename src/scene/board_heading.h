#pragma once

#include "games/multiple/multiple_game.h"
#include "scene/game_furniture.h"

namespace we {

struct heading_look;

/// What stands above the row in a level with several equations: the clue, if there is one, and a shelf for each row
/// that will be put away. They share out whatever height the level's grid leaves.
class board_heading {
public:
    board_heading(node screen, const game_language& language, board_style style, bool with_clue);

    /// The clue hangs from this object, `clue_height` high at most.
    node clue() const { return clue_; }
    const solved_row_places& places() const { return places_; }
    /// Arranges itself for that board, and says what room is left for the row.
    row_plan operator()(const board_layout& layout, float floor) const;

    static constexpr float clue_height = 440;

private:
    void arrange_shelves(const board_layout& layout, const heading_look& look, float top, float pitch) const;

    const game_language* language_;
    board_style style_;
    node clue_;
    solved_row_places places_;
};

}  // namespace we
