#pragma once

#include <string>
#include <string_view>

namespace we {

/// From reading order to what a left-to-right label needs: Arabic-script letters joined, right-to-left runs reversed,
/// digits in the form of the script around them. Line order, "{0}" placeholders and markup tags stay intact.
/// A line with letters of neither direction, such as an amount and its coin, reads in the direction of the language
/// around it; a text without right-to-left letters in a left-to-right language comes back as it is.
std::string to_display_order(std::string_view text, bool right_to_left_language = false);

/// A path, broken into lines or not, as a left-to-right label draws it: folder after folder from the left, whatever
/// the language, and each folder's name in the direction of its first letter, joined, its digits as they are. A name
/// broken over two lines reads on from where it broke.
std::string path_in_display_order(std::string_view path);

/// Gives Arabic-script letters that already stand in display order their joined forms. Joined ones keep theirs.
std::string with_joined_letters(std::string_view text);

/// Letters of either direction, not only digits, signs, placeholders and pictures.
bool has_letters(std::string_view text);

bool is_right_to_left(char32_t letter);

/// Whether a letter joins the one after it, as ب and ه do and ا, د, ر, ز, ژ and و never do.
bool joins_next(char32_t letter);

}  // namespace we
