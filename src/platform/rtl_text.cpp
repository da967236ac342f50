#include "platform/rtl_text.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "engine/markup.h"

namespace we {
namespace {

constexpr char16_t neutral_object = u'\uFFFC';
constexpr char32_t farsi_zero = U'\u06F0';

/// What moves as one when a line is reordered: a letter with its marks, a placeholder or a sprite tag.
struct piece {
    std::u32string text;
    char16_t behaves_as;
    std::u32string color_tag;
};

bool has_right_to_left(std::string_view text) {
    return std::ranges::any_of(to_code_points(text), is_right_to_left);
}

bool is_digit(char32_t letter) {
    return letter >= U'0' && letter <= U'9';
}

piece leading_piece(std::u32string_view text) {
    const bool placeholder = text.size() >= 3 && text[0] == U'{' && is_digit(text[1]) && text[2] == U'}';
    if (placeholder) return {std::u32string(text.substr(0, 3)), u'0'};
    std::size_t length = 1;
    while (length < text.size() && is_combining_mark(text[length])) ++length;
    return {std::u32string(text.substr(0, length)),
            text[0] <= 0xFFFF ? static_cast<char16_t>(text[0]) : neutral_object};
}

/// `color_tags` are those open at the start of the line, and afterwards those open at its end.
std::vector<piece> pieces_of(std::u32string_view line, std::vector<std::u32string>& color_tags) {
    using enum markup_tag::kind;
    std::vector<piece> pieces;
    while (!line.empty()) {
        const auto tag = leading_tag(line);
        auto next = tag ? piece{std::u32string(line.substr(0, tag->length)), neutral_object} : leading_piece(line);
        line.remove_prefix(next.text.size());
        if (!tag || tag->what == sprite) {
            if (!color_tags.empty()) next.color_tag = color_tags.back();
            pieces.push_back(std::move(next));
        } else if (tag->what == color_start) {
            color_tags.push_back(next.text);
        } else if (!color_tags.empty()) {
            color_tags.pop_back();
        }
    }
    return pieces;
}

bool reads_right_to_left(std::string_view line, bool right_to_left_language) {
    return has_right_to_left(line) || (right_to_left_language && !has_letters(line));
}

/// A digit follows the script of the last letter before it.
void localise_digits(std::vector<piece>& pieces) {
    bool farsi = true;
    for (auto& piece : pieces) {
        const auto direction = u_charDirection(piece.behaves_as);
        if (direction == U_RIGHT_TO_LEFT_ARABIC) farsi = true;
        if (direction == U_LEFT_TO_RIGHT || direction == U_RIGHT_TO_LEFT) farsi = false;
        if (farsi && is_digit(piece.text[0])) piece.text[0] += farsi_zero - U'0';
    }
}

std::vector<piece> reordered(const std::vector<piece>& pieces) {
    std::u16string outline;
    for (const auto& piece : pieces) outline += piece.behaves_as;
    const auto count = static_cast<int>(outline.size());

    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    std::vector<std::int32_t> order(outline.size());
    ubidi_setPara(bidi.getAlias(), outline.data(), count, UBIDI_RTL, nullptr, &status);
    ubidi_getVisualMap(bidi.getAlias(), order.data(), &status);
    if (U_FAILURE(status)) return pieces;

    std::vector<piece> shown;
    for (const auto index : order) {
        auto& text = shown.emplace_back(pieces[index]).text;
        const bool runs_leftwards = ubidi_getLevelAt(bidi.getAlias(), index) % 2 == 1;
        const bool one_letter = text.size() == 1 || is_combining_mark(text[1]);
        if (!runs_leftwards || !one_letter) continue;
        text[0] = u_charMirror(static_cast<UChar32>(text[0]));
        // Drawn left to right, a right-to-left letter's marks come first: the font hangs them over what follows.
        std::rotate(text.begin(), text.begin() + 1, text.end());
    }
    return shown;
}

std::string to_markup(const std::vector<piece>& pieces) {
    std::u32string text;
    std::u32string open_tag;
    const auto switch_color = [&](const std::u32string& tag) {
        if (tag == open_tag) return;
        if (!open_tag.empty()) text += U"</color>";
        text += open_tag = tag;
    };
    for (const auto& piece : pieces) {
        switch_color(piece.color_tag);
        text += piece.text;
    }
    switch_color({});
    return to_utf8(text);
}

/// The path on one line, each name between its slashes isolated, so that the slashes take the left-to-right order of
/// the paragraph and each name the direction of its first letter.
struct isolated_path {
    std::u16string paragraph;
    std::vector<std::int32_t> line_starts{0};
    std::vector<bool> added;  ///< of each unit: an isolate of the layout's, not a letter of the path
};

isolated_path isolated_names(std::string_view path) {
    constexpr char16_t first_strong_isolate = u'\u2068';
    constexpr char16_t pop_isolate = u'\u2069';
    isolated_path isolated;
    auto& paragraph = isolated.paragraph;
    const auto add_isolate = [&](char16_t isolate) {
        paragraph += isolate;
        isolated.added.push_back(true);
    };
    bool in_name = false;
    for (const char32_t letter : to_code_points(path)) {
        if (letter == U'\n') {
            isolated.line_starts.push_back(static_cast<std::int32_t>(paragraph.size()));
            continue;
        }
        if (letter == U'/' && in_name) add_isolate(pop_isolate);
        if (letter != U'/' && !in_name) add_isolate(first_strong_isolate);
        in_name = letter != U'/';
        const icu::UnicodeString unit(static_cast<UChar32>(letter));
        paragraph.append(unit.getBuffer(), static_cast<std::size_t>(unit.length()));
        isolated.added.resize(paragraph.size(), false);
    }
    if (in_name) add_isolate(pop_isolate);
    isolated.line_starts.push_back(static_cast<std::int32_t>(paragraph.size()));
    return isolated;
}

/// One line of the path in display order, without the isolates that the layout added. Removing every bidi control
/// instead would take the non-joiners and joiners of the names with them.
std::string line_in_display_order(UBiDi* line, const isolated_path& path, std::int32_t start, UErrorCode& status) {
    const auto length = ubidi_getLength(line);
    std::u16string shown(static_cast<std::size_t>(length), u'\0');
    ubidi_writeReordered(line, shown.data(), length, UBIDI_DO_MIRRORING, &status);
    std::vector<std::int32_t> logical(shown.size());
    ubidi_getVisualMap(line, logical.data(), &status);
    if (U_FAILURE(status)) return {};
    std::u16string kept;
    for (std::size_t at = 0; at < shown.size(); ++at) {
        const auto unit = static_cast<std::size_t>(start) + static_cast<std::size_t>(logical[at]);
        if (!path.added[unit]) kept += shown[at];
    }
    std::string text;
    return icu::UnicodeString(kept.data(), static_cast<std::int32_t>(kept.size())).toUTF8String(text);
}

}  // namespace

std::string path_in_display_order(std::string_view path) {
    if (!has_right_to_left(path)) return std::string(path);
    const auto isolated = isolated_names(path);
    const auto& paragraph = isolated.paragraph;
    const auto& line_starts = isolated.line_starts;

    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    const icu::LocalUBiDiPointer line(ubidi_open());
    ubidi_setPara(bidi.getAlias(), paragraph.data(), static_cast<std::int32_t>(paragraph.size()), UBIDI_LTR, nullptr,
                  &status);
    // Levels are resolved for the whole path, and each line is then reordered on its own, as a name broken over two
    // lines must read on.
    std::vector<std::string> lines;
    for (std::size_t at = 0; at + 1 < line_starts.size() && U_SUCCESS(status); ++at) {
        ubidi_setLine(bidi.getAlias(), line_starts[at], line_starts[at + 1], line.getAlias(), &status);
        lines.push_back(line_in_display_order(line.getAlias(), isolated, line_starts[at], status));
    }
    if (U_FAILURE(status)) return std::string(path);
    return with_joined_letters(join(lines, "\n"));
}

bool has_letters(std::string_view text) {
    std::vector<std::u32string> no_colors;
    return std::ranges::any_of(pieces_of(to_code_points(text), no_colors), [](const piece& each) {
        const auto direction = u_charDirection(each.behaves_as);
        return direction == U_LEFT_TO_RIGHT || direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
    });
}

bool is_right_to_left(char32_t letter) {
    const auto direction = u_charDirection(static_cast<UChar32>(letter));
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

bool joins_next(char32_t letter) {
    const auto type = u_getIntPropertyValue(static_cast<UChar32>(letter), UCHAR_JOINING_TYPE);
    return type == U_JT_DUAL_JOINING || type == U_JT_JOIN_CAUSING;
}

std::string with_joined_letters(std::string_view text) {
    if (!has_right_to_left(text)) return std::string(text);
    // Shaping would turn each mark into a spacing form of its own, so the marks are set aside and put back before the
    // letters that they stood before. They take no part in joining.
    std::u16string letters;
    std::vector<std::u16string> marks_before(1);
    for (const char32_t letter : to_code_points(text)) {
        const icu::UnicodeString unit(static_cast<UChar32>(letter));
        const std::u16string_view units(unit.getBuffer(), static_cast<std::size_t>(unit.length()));
        if (is_combining_mark(letter)) {
            marks_before.back() += units;
        } else {
            letters += units;
            marks_before.resize(letters.size() + 1);
        }
    }

    std::u16string joined(letters.size(), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    // A lam-alef becomes one letter with a blank before it, so every other letter keeps its place.
    u_shapeArabic(letters.data(), static_cast<int>(letters.size()), joined.data(), static_cast<int>(joined.size()),
                  U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_VISUAL_LTR | U_SHAPE_LENGTH_FIXED_SPACES_NEAR,
                  &status);
    if (U_FAILURE(status)) return std::string(text);

    std::u16string result;
    for (std::size_t index = 0; index < joined.size(); ++index) {
        result += marks_before[index];
        // The blank that a lam-alef leaves goes, and its marks go on to the ligature.
        if (joined[index] != u' ' || letters[index] == u' ') result += joined[index];
    }
    result += marks_before.back();
    std::string shown;
    return icu::UnicodeString(result.data(), static_cast<int>(result.size())).toUTF8String(shown);
}

std::string to_display_order(std::string_view text, bool right_to_left_language) {
    auto lines = split(text, '\n');
    const auto reads_leftwards = [&](std::string_view line) {
        return reads_right_to_left(line, right_to_left_language);
    };
    if (std::ranges::none_of(lines, reads_leftwards)) return std::string(text);
    std::vector<std::u32string> color_tags;
    for (auto& line : lines) {
        auto pieces = pieces_of(to_code_points(line), color_tags);
        if (reads_leftwards(line)) {
            localise_digits(pieces);
            pieces = reordered(pieces);
        }
        line = to_markup(pieces);
    }
    return with_joined_letters(join(lines, "\n"));
}

}  // namespace we
