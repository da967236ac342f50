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

constexpr std::u32string_view ellipsis = U"\u2026";

/// The pieces of a path after which a line may break, each ending in its "/" or blank but the last.
std::vector<std::u32string> breakable_pieces(std::u32string_view path) {
    std::vector<std::u32string> pieces;
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find_first_of(U"/ ", start), path.size() - 1) + 1;
        pieces.emplace_back(path.substr(start, end - start));
        start = end;
    }
    return pieces;
}

/// No longer than a line: the middle of its name gives way, and its break stays.
std::u32string shortened(std::u32string piece, std::size_t longest_line) {
    if (piece.size() <= longest_line || longest_line < 4) return piece;
    const bool breaks = piece.back() == U'/' || piece.back() == U' ';
    const std::u32string name = breaks ? piece.substr(0, piece.size() - 1) : piece;
    const std::size_t kept = longest_line - ellipsis.size() - (breaks ? 1 : 0);
    const std::size_t tail = kept / 2;
    return name.substr(0, kept - tail) + std::u32string(ellipsis) + name.substr(name.size() - tail) +
           (breaks ? piece.substr(piece.size() - 1) : U"");
}

std::vector<std::u32string> lines_of(const std::vector<std::u32string>& pieces, std::size_t longest_line) {
    std::vector<std::u32string> lines;
    for (const auto& piece : pieces) {
        if (lines.empty() || lines.back().size() + piece.size() > longest_line) lines.emplace_back();
        lines.back() += piece;
    }
    return lines;
}

}  // namespace

std::string path_for_reading(std::string_view path, std::string_view home, std::size_t longest_line,
                             std::size_t most_lines) {
    while (home.size() > 1 && home.ends_with('/')) home.remove_suffix(1);
    std::string shown(path);
    if (home.size() > 1 && path.starts_with(home) && (path.size() == home.size() || path[home.size()] == '/')) {
        shown = "~" + shown.substr(home.size());
    }
    // Each folder's name, in the pieces after which a line may break.
    std::vector<std::vector<std::u32string>> folders(1);
    for (auto& piece : breakable_pieces(to_code_points(shown))) {
        folders.back().push_back(shortened(piece, longest_line));
        if (piece.back() == U'/') folders.emplace_back();
    }
    if (folders.back().empty()) folders.pop_back();
    // The first `head` folders and the last `tail`, with "…" for any between.
    const auto lines_keeping = [&](std::size_t head, std::size_t tail) {
        std::vector<std::u32string> pieces;
        const auto add = [&](auto first, auto last) {
            for (; first != last; ++first) pieces.insert(pieces.end(), first->begin(), first->end());
        };
        add(folders.begin(), folders.begin() + static_cast<std::ptrdiff_t>(head));
        if (head + tail < folders.size()) pieces.push_back(std::u32string(ellipsis) + U"/");
        add(folders.end() - static_cast<std::ptrdiff_t>(tail), folders.end());
        return lines_of(pieces, longest_line);
    };
    auto lines = lines_keeping(folders.size(), 0);
    // Fewer and fewer of the middle folders, the later ones kept the longer.
    for (std::size_t kept = folders.size() - 1; lines.size() > most_lines && kept >= 2; --kept) {
        lines = lines_keeping(kept / 2, kept - kept / 2);
    }
    std::vector<std::string> written;
    for (const auto& line : lines) written.push_back(to_utf8(line));
    return join(written, "\n");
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
