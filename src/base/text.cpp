/*
 * Handles UTF-8 text by code point or by letter, a letter being a code point with the combining
 * marks after it; ICU does the decoding and the change of case. Malformed bytes decode to U+FFFD
 * instead of failing. The longest path through the code is path_for_reading: it cuts a path into
 * letters, the letters into breakable pieces and the pieces into folders, then lays them out on
 * lines, keeping less until they fit.
 */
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
    // The macro moves `at` on by at least one byte, so malformed text ends the loop too.
    for (int32_t at = 0; at < length;) {
        UChar32 code_point = 0;
        U8_NEXT_OR_FFFD(bytes, at, length, code_point);
        result.push_back(static_cast<char32_t>(code_point));
    }
    return result;
}

std::string to_utf8(char32_t code_point) {
    // Such values have no UTF-8 form, and U8_APPEND_UNSAFE does not check for them.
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
    // Spacing marks are left out, so letters_of treats one as a letter of its own.
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK;
}

std::string reversed(std::string_view text) {
    auto code_points = to_code_points(text);
    std::reverse(code_points.begin(), code_points.end());
    return to_utf8(code_points);
}

std::string to_upper(std::string_view text) {
    // The root locale keeps the result the same whatever the device's language: "i" becomes "I"
    // under a Turkish one too.
    return from_unicode(to_unicode(text).toUpper(icu::Locale::getRoot()));
}

std::string to_lower(std::string_view text) {
    return from_unicode(to_unicode(text).toLower(icu::Locale::getRoot()));
}

std::string with_farsi_yeh(std::string_view text) {
    return replace_all(text, "\u064A", "\u06CC");
}

std::vector<std::string> split(std::string_view text, char separator) {
    // Starts with one field, so there is always one more than there are separators: "a,,b" gives
    // three, and empty text one empty field.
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
        // Compares addresses, not contents, so a later text equal to the first still gets its
        // separator.
        if (&text != &texts.front()) result += separator;
        result += text;
    }
    return result;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at the start again and again without end.
    if (from.empty()) return std::string(text);
    std::string result;
    for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        // The text is cut behind each match, so what was put in is not searched again: "aaa" with
        // "aa" replaced by "b" gives "ba".
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string on_one_line(std::string_view text) {
    return replace_all(text, "\n", " ");
}

namespace {

using letter_run = std::vector<std::string_view>;

/// The text's letters, each with the marks drawn on it; a malformed byte is a letter of its own.
letter_run letters_of(std::string_view text) {
    letter_run letters;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t at = 0; at < length;) {
        const int32_t start = at;
        UChar32 code_point = 0;
        U8_NEXT_OR_FFFD(bytes, at, length, code_point);
        const auto letter = text.substr(start, at - start);
        // A mark at the very start has no letter to join and stands alone.
        if (!letters.empty() && is_combining_mark(static_cast<char32_t>(code_point))) {
            // The mark's bytes follow directly on the letter's, so a longer view covers both. The
            // views stay valid only as long as the text they were cut from.
            letters.back() = {letters.back().data(), letters.back().size() + letter.size()};
        } else {
            letters.push_back(letter);
        }
    }
    return letters;
}

// Counts as one letter of a line. Being a literal, it can stand among views into a path without an
// owner.
constexpr std::string_view ellipsis = "\u2026";

bool is_break(std::string_view letter) {
    return letter == "/" || letter == " ";
}

/// The pieces of a path after which a line may break, each ending in its "/" or blank but the last.
std::vector<letter_run> breakable_pieces(const letter_run& path) {
    // "/home/a b" gives "/", "home/", "a " and "b".
    std::vector<letter_run> pieces;
    for (auto start = path.begin(); start != path.end();) {
        auto end = std::find_if(start, path.end(), is_break);
        if (end != path.end()) ++end;
        pieces.emplace_back(start, end);
        start = end;
    }
    return pieces;
}

/// No longer than a line: the middle of its name gives way, and its break stays.
letter_run shortened(const letter_run& piece, std::size_t longest_line) {
    // Below 4 there is no room for a letter on both sides of the ellipsis and a break.
    if (piece.size() <= longest_line || longest_line < 4) return piece;
    const std::size_t breaks = is_break(piece.back()) ? 1 : 0;
    const std::size_t kept = longest_line - 1 - breaks;
    // For "abcdefghijk/" and a longest line of 8, breaks is 1, kept 6 and tail 3, which gives
    // "abc…ijk/", just 8 letters.
    const std::size_t tail = kept / 2;
    letter_run shown(piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(kept - tail));
    shown.push_back(ellipsis);
    shown.insert(shown.end(), piece.end() - static_cast<std::ptrdiff_t>(tail + breaks), piece.end());
    return shown;
}

/// Each piece on the line that it fits on, or on the next; one longer than a line goes on on the next between two
/// letters, never inside one.
std::vector<std::string> lines_of(const std::vector<letter_run>& pieces, std::size_t longest_line) {
    std::vector<std::string> lines;
    std::size_t length = 0;
    for (const auto& piece : pieces) {
        // Lengths count letters, not bytes. With a longest line of 5, "home/", "ab/" and "c"
        // become "home/" and "ab/c"; a piece of 8 letters fills one line and leaves 3 for the
        // next.
        if (lines.empty() || (length > 0 && length + piece.size() > longest_line)) {
            lines.emplace_back();
            length = 0;
        }
        for (const auto letter : piece) {
            if (length == longest_line) {
                lines.emplace_back();
                length = 0;
            }
            lines.back() += letter;
            ++length;
        }
    }
    return lines;
}

}  // namespace

// Takes the first layout that fits: the path in full, then with long names shortened, then with
// fewer middle folders. The last try keeps the first and the last folder, and is returned even if
// it needs more than `most_lines`.
std::string path_for_reading(std::string_view path, std::string_view home, std::size_t longest_line,
                             std::size_t most_lines) {
    while (home.size() > 1 && home.ends_with('/')) home.remove_suffix(1);
    std::string shown(path);
    // The home must end where a folder's name ends: with "/srv/a" as home, "/srv/a/c" becomes
    // "~/c" while "/srv/ab/c" stays. A home of "/" alone is not replaced.
    if (home.size() > 1 && path.starts_with(home) && (path.size() == home.size() || path[home.size()] == '/')) {
        shown = "~" + shown.substr(home.size());
    }
    // Each folder's name, in the pieces after which a line may break.
    std::vector<std::vector<letter_run>> folders(1);
    // The letters are views into `shown`, which must not change from here on.
    for (auto& piece : breakable_pieces(letters_of(shown))) {
        // A blank ends a piece but not a folder: "My Games/" is one folder of two pieces.
        const bool ends_folder = piece.back() == "/";
        folders.back().push_back(std::move(piece));
        if (ends_folder) folders.emplace_back();
    }
    // A path that ends in "/" has opened a folder with nothing in it. An empty path leaves no
    // folders, and so no lines.
    if (folders.back().empty()) folders.pop_back();
    // The first `head` folders and the last `tail`, with "…" for any between, their long names shortened or not.
    const auto lines_keeping = [&](std::size_t head, std::size_t tail, bool shorten) {
        std::vector<letter_run> pieces;
        const auto add = [&](auto first, auto last) {
            for (; first != last; ++first) {
                for (const auto& piece : *first) pieces.push_back(shorten ? shortened(piece, longest_line) : piece);
            }
        };
        add(folders.begin(), folders.begin() + static_cast<std::ptrdiff_t>(head));
        if (head + tail < folders.size()) pieces.push_back({ellipsis, "/"});
        add(folders.end() - static_cast<std::ptrdiff_t>(tail), folders.end());
        return lines_of(pieces, longest_line);
    };
    auto lines = lines_keeping(folders.size(), 0, false);
    if (lines.size() > most_lines) lines = lines_keeping(folders.size(), 0, true);
    // Fewer and fewer of the middle folders, the later ones kept the longer.
    for (std::size_t kept = folders.size() - 1; lines.size() > most_lines && kept >= 2; --kept) {
        // With 5 kept of 7 folders, the first 2 and the last 3 stay around one "…/".
        lines = lines_keeping(kept / 2, kept - kept / 2, true);
    }
    return join(lines, "\n");
}

std::string fill_in(std::string_view format, std::span<const placeholder_value> values) {
    std::string result;
    while (!format.empty()) {
        const bool is_placeholder =
            format.size() >= 3 && format[0] == '{' && format[1] >= '0' && format[1] <= '9' && format[2] == '}';
        // A number without a value stays as written: "{1}" with a single value remains "{1}".
        // Values go straight to the result, so braces inside them are not filled in.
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
