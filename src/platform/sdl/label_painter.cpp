/*
 * Measures label text and paints it into sprites, letters and inline pictures together. The text
 * has its letters joined, is parsed into symbols and then fitted to the object, which yields an em
 * and line breaks. Each line is split into runs of one font and ink, whose images are set side by
 * side, and the lines are then stacked and aligned. Measuring and painting split text by the same
 * rule, so a painted line comes out close to the width reckoned for it.
 */
#include "platform/sdl/label_painter.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "platform/rtl_text.h"

namespace we {
namespace {

// In ems.
constexpr float inline_picture_side = 1.0f;
constexpr float inline_picture_advance = 1.12f;
constexpr float tallest_line = 1.6f;
// How far the baseline lies below what the eye takes for the middle of a line.
constexpr float latin_drop = 0.35f;
constexpr float arabic_drop = 0.26f;

int rounded(float length) {
    return static_cast<int>(std::lround(length));
}

picture inline_picture(int index) {
    switch (index) {
    case 0:
        return picture("ui coin");
    case 1:
        return picture("ui lock");
    case 3:
        return picture("ui gem");
    default:
        return picture("sprite " + std::to_string(index));
    }
}

bool reads_right_to_left(text_line text) {
    return std::ranges::any_of(text, is_right_to_left, &symbol::letter);
}

/// Letters of one font and colour, or one inline picture.
struct run {
    std::string text;
    font face;
    std::optional<color> ink;
    std::optional<int> sprite;
};

// A picture stands in a run of its own, and the letter after it starts another. The letter of a
// picture symbol goes into its run's text too, but measuring and painting pass over it.
std::vector<run> runs_of(text_line text, font wanted, const font_set& fonts) {
    std::vector<run> runs;
    for (const auto& next : text) {
        const font face = fonts.font_for(next.letter, wanted);
        const bool continues = !runs.empty() && !next.sprite && !runs.back().sprite && runs.back().face == face &&
                               runs.back().ink == next.ink;
        if (!continues) runs.push_back({{}, face, next.ink, next.sprite});
        runs.back().text += to_utf8(next.letter);
    }
    return runs;
}

/// The share of the spare width that lies to the left of the text.
float share_on_left(text_align align) {
    constexpr float shares[] = {0, 0.5f, 1};
    return shares[static_cast<int>(align)];
}

}  // namespace

fitted_text label_painter::fit(const label& shown, const std::vector<symbol>& text, vec2 size) const {
    const text_metrics metrics{[&](text_line part) { return width_in_ems(part, shown.face); }, reads_right_to_left};
    return fit_text(text, size, shown.max_size, shown.wrap, metrics);
}

float label_painter::fitted_size(const label& shown, vec2 size) const {
    const auto text = parse_markup(to_code_points(with_joined_letters(shown.text)));
    const auto fitted = fit(shown, text, size);
    return fitted.lines.empty() ? 0 : fitted.size;
}

float label_painter::line_width_in_ems(std::string_view text, font face) const {
    return width_in_ems(parse_markup(to_code_points(with_joined_letters(text))), face);
}

sprite label_painter::paint(const label& shown, vec2 size, float density) {
    const auto text = parse_markup(to_code_points(with_joined_letters(shown.text)));
    const auto fitted = fit(shown, text, size);
    // Without this, the index of the last line below would wrap round from 0 and back() would have
    // nothing to return.
    if (fitted.lines.empty()) return {};

    const float em = fitted.size * density;
    std::vector<bitmap> lines;
    int width = 0;
    for (const auto line : fitted.lines)
        width = std::max(width, lines.emplace_back(paint_line(line, shown, em)).size.x);

    const auto top_of = [&](std::size_t line) { return rounded(static_cast<float>(line) * line_pitch * em); };
    const float left_share = share_on_left(shown.align);
    sprite result{bitmap({width, top_of(lines.size() - 1) + lines.back().size.y})};
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const auto spare = static_cast<float>(width - lines[line].size.x);
        blend(result.image, lines[line], {rounded(spare * left_share), top_of(line)});
    }
    const vec2 extent = result.image.size;
    const float room = size.x * density;
    // The corner is counted from the object's middle. With room for 100 and a text of 60, the left
    // edge is at -50 when aligned left, -30 when centred and -10 when aligned right.
    result.corner = {(room - extent.x) * left_share - room / 2, -extent.y / 2};
    return result;
}

float label_painter::width_in_ems(text_line text, font face) const {
    float width = 0;
    for (const auto& run : runs_of(text, face, fonts_)) {
        width += run.sprite ? inline_picture_advance : fonts_.width_in_ems(run.text, run.face);
    }
    return width;
}

bitmap label_painter::paint_line(text_line line, const label& shown, float em) {
    struct placed_run {
        bitmap image;
        ivec2 corner;
        pixel tint = unchanged_tint;
    };
    const int middle = rounded(em * tallest_line / 2);
    // One right-to-left letter gives the whole line the smaller drop, so that mixed runs share a
    // baseline. An em of 100 has its middle at 80 and its baseline at 115, or at 106 with such a
    // letter.
    const int baseline = middle + rounded(em * (reads_right_to_left(line) ? arabic_drop : latin_drop));
    std::vector<placed_run> placed;
    int width = 0;
    for (const auto& run : runs_of(line, shown.face, fonts_)) {
        if (run.sprite) {
            auto image = paint_inline_picture(*run.sprite, em);
            const int top = middle - image.size.y / 2;
            placed.push_back({std::move(image), {width, top}});
        } else {
            auto letters = fonts_.draw(run.text, run.face, em);
            // Icons stand half an em below the middle, so one that fills the em above its baseline
            // is centred: with an em of 40 the middle is 32 and the icon's baseline 52.
            const int top = (run.face == font::icons ? middle + rounded(em / 2) : baseline) - letters.baseline;
            placed.push_back(
                {std::move(letters.image), {width, top}, to_pixel(run.ink.value_or(shown.ink.with_alpha(1)))});
        }
        width += placed.back().image.size.x;
    }

    bitmap result({width, 2 * middle});
    for (const auto& run : placed) blend(result, run.image, run.corner, run.tint);
    return result;
}

bitmap label_painter::paint_inline_picture(int index, float em) {
    const int side = std::max(rounded(em * inline_picture_side), 1);
    // The last argument is relative to a default label: it is 1 when the em equals that label's
    // `max_size`.
    const auto drawn = pictures_.paint({inline_picture(index)}, ivec2{side}, em / label{}.max_size).image;
    bitmap padded({rounded(em * inline_picture_advance), side});
    blend(padded, drawn, (padded.size - drawn.size) / 2);
    return padded;
}

}  // namespace we
