#pragma once

#include <string>
#include <string_view>

#include "content/level.h"

// How the tools read words out of pictures and parts, beyond what the game itself does in content/picture.h.
namespace we {

/// The picture's name without digits and "_", with "-" read as a blank except at the start.
std::string word_of_picture_with_blanks(const picture& image);
/// A word or a picture's name as the checks compare it: upper case, without digits, "-", "_" and blanks.
std::string bare_word(std::string_view text);
std::string without_blanks(std::string_view text);

/// The picture of an equation's last item; none for an empty equation.
picture answer_picture(const std::vector<level_part>& equation);
/// The texts of all its items but the last, joined.
std::string spelt_word(const std::vector<level_part>& equation);

}  // namespace we
