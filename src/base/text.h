#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// All texts are UTF-8; lengths and reversals go by code point.
namespace we {

/// Malformed bytes become U+FFFD.
std::u32string to_code_points(std::string_view text);
std::string to_utf8(std::u32string_view code_points);
std::string to_utf8(char32_t code_point);

int code_point_count(std::string_view text);
/// A mark drawn on a letter, such as a kasra or a tashdid. It follows its letter in reading order.
bool is_combining_mark(char32_t code_point);
/// Marks then stand before their letters, which is where a line drawn left to right wants those of right-to-left
/// letters.
std::string reversed(std::string_view text);
std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);
/// Replaces the Arabic yeh (U+064A) by the Farsi yeh (U+06CC).
std::string with_farsi_yeh(std::string_view text);

/// Keeps empty fields: "a,,b" has three, and an empty text one.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& texts, std::string_view separator);
/// An empty `from` replaces nothing.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);
/// The lines of a text joined by single blanks.
std::string on_one_line(std::string_view text);
/// A folder's path as a player reads it: the home folder as "~", and broken into lines after a "/" or a blank so
/// that no line is longer than `longest_line` letters, nor more than `most_lines` of them. A part without a break that
/// is longer than a line goes on on the next between two letters, never inside one; where the lines are then too many,
/// its middle gives way to "…", and then the middle folders, so that its start and its folder's own name stay.
std::string path_for_reading(std::string_view path, std::string_view home, std::size_t longest_line,
                             std::size_t most_lines = SIZE_MAX);

/// A text or a whole number to put in the place of a placeholder.
struct placeholder_value {
    placeholder_value(std::string value) : text(std::move(value)) {}
    placeholder_value(std::string_view value) : text(value) {}
    placeholder_value(const char* value) : text(value) {}
    placeholder_value(int value) : text(std::to_string(value)), number(value) {}
    std::string text;
    std::optional<int> number;  ///< so that a language can write it in its own digits
};

/// Fills "{0}" to "{9}". Formats come from data files, so a placeholder without a value stays as it is.
std::string fill_in(std::string_view format, std::span<const placeholder_value> values);
inline std::string fill_in(std::string_view format, std::initializer_list<placeholder_value> values) {
    return fill_in(format, std::span(values.begin(), values.size()));
}

}  // namespace we
