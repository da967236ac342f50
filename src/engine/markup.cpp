/*
 * Turns a label's text into a run of symbols, each a letter with the colour in force or an inline
 * picture. `parse_markup` walks the text from the front and asks `leading_tag` at each position
 * whether a tag starts there. What is not recognised, a bad value included, falls back to ordinary
 * letters.
 */
#include "engine/markup.h"

#include <charconv>
#include <utility>

#include "base/text.h"

namespace we {
namespace {

// Counts characters with both brackets, and limits how far a lone `<` makes the parser look for
// its `>`.
constexpr std::size_t longest_tag = 24;
constexpr std::pair<std::string_view, color> named_colors[] = {{"red", rgb(0xE5383B)},
                                                               {"green", rgb(0x1FA55B)},
                                                               {"blue", rgb(0x2F6FE4)},
                                                               {"white", rgb(0xFFFFFF)},
                                                               {"black", rgb(0)}};

std::optional<std::uint32_t> parse_number(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // The whole string must be used up, so "12px" fails, as do empty text and a value beyond 32
    // bits.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

/// A name, "#RRGGBB" or "#RRGGBBAA".
std::optional<color> parse_color(std::string_view text) {
    for (const auto& [name, ink] : named_colors) {
        if (name == text) return ink;
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    const auto value = parse_number(text, 16);
    if (value && text.size() == 6) return rgb(*value);
    // The lowest byte is the alpha: "#FF000080" gives red with 128/255, about half.
    if (value && text.size() == 8) return rgb(*value >> 8, static_cast<float>(*value & 0xFF) / 255);
    return std::nullopt;
}

}  // namespace

std::optional<markup_tag> leading_tag(std::u32string_view text) {
    using enum markup_tag::kind;
    if (!text.starts_with(U'<')) return std::nullopt;
    const auto close = text.substr(0, longest_tag).find(U'>');
    if (close == text.npos) return std::nullopt;

    const auto length = close + 1;
    // For "<color=red>" `close` is 10 and `length` 11, and the fields are "color" and "red".
    const auto fields = split(to_utf8(text.substr(1, close - 1)), '=');
    if (fields.size() == 1 && fields[0] == "/color") return markup_tag{color_end, length};
    if (fields.size() != 2) return std::nullopt;
    if (fields[0] == "color") {
        if (const auto ink = parse_color(fields[1])) return markup_tag{color_start, length, 0, *ink};
    } else if (fields[0] == "sprite" || fields[0] == "sprite index") {
        if (const auto index = parse_number(fields[1], 10)) return markup_tag{sprite, length, static_cast<int>(*index)};
    }
    return std::nullopt;
}

std::vector<symbol> parse_markup(std::u32string_view text) {
    using enum markup_tag::kind;
    std::vector<symbol> symbols;
    // A stack whose bottom entry stands for the label's own colour and is never popped, so
    // `back()` is valid throughout. In "<color=red>a<color=blue>b</color>c" the letter c is red
    // again.
    std::vector<std::optional<color>> inks{std::nullopt};
    while (!text.empty()) {
        const auto tag = leading_tag(text);
        if (!tag) {
            symbols.push_back({.letter = text.front(), .ink = inks.back()});
        } else if (tag->what == sprite) {
            symbols.push_back({.sprite = tag->sprite});
        } else if (tag->what == color_start) {
            inks.push_back(tag->ink);
        } else if (inks.size() > 1) {
            // Skipped when only the bottom entry is left, so a stray end tag vanishes without
            // effect.
            inks.pop_back();
        }
        // Without a tag just one character goes, so a tag right after a lone `<` is still found.
        text.remove_prefix(tag ? tag->length : 1);
    }
    return symbols;
}

}  // namespace we
