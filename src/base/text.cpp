#include "base/text.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace we {
namespace {

constexpr char32_t replacement_character = 0xFFFD;

icu::UnicodeString to_unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string from_unicode(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

}  // namespace

std::u32string to_code_points(std::string_view text) {
    std::u32string result;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t at = 0; at < length;) {
        UChar32 code_point = 0;
        U8_NEXT_OR_FFFD(bytes, at, length, code_point);
        result.push_back(static_cast<char32_t>(code_point));
    }
    return result;
}

std::string to_utf8(char32_t code_point) {
    if (code_point > 0x10FFFF || U_IS_SURROGATE(code_point)) code_point = replacement_character;
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, code_point);
    return {bytes, length};
}

std::string to_utf8(std::u32string_view code_points) {
    std::string result;
    for (const char32_t code_point : code_points) result += to_utf8(code_point);
    return result;
}

int code_point_count(std::string_view text) {
    return static_cast<int>(to_code_points(text).size());
}

bool is_combining_mark(char32_t code_point) {
    const auto type = u_charType(static_cast<UChar32>(code_point));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK;
}

std::string reversed(std::string_view text) {
    auto code_points = to_code_points(text);
    std::reverse(code_points.begin(), code_points.end());
    return to_utf8(code_points);
}

std::string to_upper(std::string_view text) {
    return from_unicode(to_unicode(text).toUpper(icu::Locale::getRoot()));
}

std::string to_lower(std::string_view text) {
    return from_unicode(to_unicode(text).toLower(icu::Locale::getRoot()));
}

std::string with_farsi_yeh(std::string_view text) {
    return replace_all(text, "\u064A", "\u06CC");
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> fields(1);
    for (const char letter : text) {
        if (letter == separator) {
            fields.emplace_back();
        } else {
            fields.back() += letter;
        }
    }
    return fields;
}

std::string join(const std::vector<std::string>& texts, std::string_view separator) {
    std::string result;
    for (const auto& text : texts) {
        if (&text != &texts.front()) result += separator;
        result += text;
    }
    return result;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string result;
    for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string on_one_line(std::string_view text) {
    return replace_all(text, "\n", " ");
}

namespace {

/// The text's letters, each with the marks drawn on it; a malformed byte is a letter of its own.
std::vector<std::string_view> letters_of(std::string_view text) {
    std::vector<std::string_view> letters;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t at = 0; at < length;) {
        const int32_t start = at;
        UChar32 code_point = 0;
        U8_NEXT_OR_FFFD(bytes, at, length, code_point);
        const auto letter = text.substr(start, at - start);
        if (!letters.empty() && is_combining_mark(static_cast<char32_t>(code_point))) {
            letters.back() = {letters.back().data(), letters.back().size() + letter.size()};
        } else {
            letters.push_back(letter);
        }
    }
    return letters;
}

}  // namespace

std::string path_for_reading(std::string_view path, std::string_view home, std::size_t longest_line) {
    while (home.size() > 1 && home.ends_with('/')) home.remove_suffix(1);
    std::string shown(path);
    if (home.size() > 1 && path.starts_with(home) && (path.size() == home.size() || path[home.size()] == '/')) {
        shown = "~" + shown.substr(home.size());
    }
    const auto letters = letters_of(shown);
    std::string lines;
    std::size_t line_length = 0;
    for (auto start = letters.begin(); start != letters.end();) {
        const auto end =
            std::find_if(start, letters.end(), [](std::string_view letter) { return letter == "/" || letter == " "; });
        const auto piece_end = end == letters.end() ? end : end + 1;
        if (line_length > 0 && line_length + (piece_end - start) > longest_line) {
            lines += '\n';
            line_length = 0;
        }
        // A part longer than a line goes on on the next, between two letters.
        for (; start != piece_end; ++start, ++line_length) {
            if (line_length == longest_line) {
                lines += '\n';
                line_length = 0;
            }
            lines += *start;
        }
    }
    return lines;
}

std::string fill_in(std::string_view format, std::span<const placeholder_value> values) {
    std::string result;
    while (!format.empty()) {
        const bool is_placeholder =
            format.size() >= 3 && format[0] == '{' && format[1] >= '0' && format[1] <= '9' && format[2] == '}';
        if (is_placeholder && format[1] - '0' < std::ssize(values)) {
            result += values[format[1] - '0'].text;
            format.remove_prefix(3);
        } else {
            result += format.front();
            format.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace we
