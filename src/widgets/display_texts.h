#pragma once

#include <string>
#include <string_view>

// Catalogues and levels hold their texts in reading order. These make them ready for a label.
namespace we {

class game_language;

/// In capitals, with the Farsi yeh, and in display order.
std::string convert_to_correct_letters_(std::string_view text);
/// The same on one line.
std::string title_of(std::string_view name);
/// "Pack 3", from a word in display order and a number as the language writes it. Right to left, the number stands
/// on the left.
std::string numbered(std::string_view word, std::string_view number, bool right_to_left);
/// "LEVEL 3" in the current language.
std::string level_title(const game_language& language, int number);

}  // namespace we
