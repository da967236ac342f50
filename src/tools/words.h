#pragma once

#include <string>
#include <string_view>

#include "content/level.h"

// How the tools read words out of pictures and parts.
namespace we {

/// The word that a picture stands for: its name without digits, "-" and "_".
std::string name_of_image(const picture& image);
std::string name_of_image_without_space(const picture& image);
/// The picture's name without digits and "_", with "-" read as a blank except at the start.
std::string name_of_image_with_space(const picture& image);
/// A word or a picture's name as the checks compare it: upper case, without digits, "-", "_" and blanks.
std::string bare_word(std::string_view text);
/// Without blanks and zero-width non-joiners, which only space a word out for reading.
std::string without_blanks(std::string_view text);

/// The picture of an equation's last item; none for an empty equation.
picture answer_picture(const std::vector<level_part>& equation);
/// The texts of all its items but the last, joined.
std::string spelt_word(const std::vector<level_part>& equation);

}  // namespace we
