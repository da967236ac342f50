#pragma once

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

/// The row, the sheet of offered parts and their templates. Whenever a grid is built, the sheet grows to hold it, and
/// the row, at least `row_height` high, and the status line centre themselves between the sheet and `ceiling`.
board_objects add_board(node screen, const status_texts& status, float ceiling, float row_height);
/// The height that the row and the status line need above the sheet.
float room_for_row(float row_height);
/// Where the sheet ends when it holds that grid.
float parts_sheet_top(const grid_geometry& grid);

}  // namespace we
