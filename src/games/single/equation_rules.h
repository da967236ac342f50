#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/single_equation.h"
#include "games/common/part_board.h"

// What a level with one equation asks of the player.
namespace we {

enum class equation_form {
    /// One solution, with "+" and a last "=" between its parts, over a grid of the level's own dimensions.
    fixed,
    /// Any of several alternatives, with the level's own signs, over a pyramid. Hints follow the first alternative.
    alternatives,
};

/// Why that level cannot be played in that form; nothing if it can.
std::optional<std::string> reason_unplayable(const level_& level, equation_form form);

// For a level that can be played.
part_board board_of(const level_& level, equation_form form);
std::vector<std::string> signs_of(const level_& level, equation_form form);

/// The index of the first alternative that the row spells.
std::optional<int> matching_alternative(const level_& level, const part_row& row);
/// "sun+flower=sunflower" becomes "sun + flower = sunflower".
std::string get_equation_text_with_space_at_sign(std::string text);
/// Whether the level is about pictures, or about a word. Its first offered part decides.
bool is_picture_level(const level_& level);

}  // namespace we
