#pragma once

#include <functional>
#include <string>

#include "games/common/board_view.h"
#include "games/common/hint_bar.h"
#include "games/common/level_titles.h"
#include "games/common/status_line.h"
#include "scene/builders.h"

// What the game screens have in common.
namespace we {

class game_language;

/// A board may reach up to here, under the titles.
constexpr float board_ceiling = 835;

level_titles add_level_titles(node screen);

enum class hint_set { add_and_remove, with_change, with_reset };
hint_buttons add_hint_buttons(game_language& language, node screen, hint_set set);

/// The texts are in English.
status_texts add_status_texts(game_language& language, node screen, std::string instruction,
                              std::string first_level_instruction);

/// How the row stands in the room above the sheet.
struct row_plan {
    float ceiling;
    float height;  ///< kept free even for a lower row, so that a level's rows all stand in one place
    float scale = 1;
};
/// Gets the lowest height at which the row may begin.
using row_planner = std::function<row_plan(const board_layout& layout, float floor)>;

/// The row, the sheet of offered parts and their templates. Whenever a board is built, the sheet grows to hold its
/// grid, and the row and the status line centre themselves between the sheet and the plan's ceiling.
board_objects add_board(node screen, const status_texts& status, row_planner plan_row);

}  // namespace we
