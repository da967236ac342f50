/*
 * Fits text into a room by cutting it into paragraphs and words, measuring each word once in ems,
 * and trying sizes by bisection. Since widths are in ems, a new size changes only how many ems the
 * room is wide, and `wrapped` can break the same words again without measuring. Lines are views
 * into the caller's symbols, so these must outlive the result.
 */
#include "engine/text_fit.h"

#include <algorithm>

namespace we {
namespace {

constexpr int search_steps = 12;

struct measured_text {
    text_line text;
    float width = 0;
};

/// Words in reading order.
using paragraph = std::vector<measured_text>;

/// Keeps empty fields, so repeated blanks and empty lines survive.
std::vector<text_line> split_at(text_line text, char32_t separator) {
    std::vector<text_line> fields;
    for (auto start = text.begin();;) {
        const auto end = std::ranges::find(start, text.end(), separator, &symbol::letter);
        fields.emplace_back(start, end);
        if (end == text.end()) return fields;
        start = end + 1;
    }
}

// Both must view the same text. Taking the outer ends works in either order, since in a
// right-to-left line the next word lies before this one in memory; whatever stands between them is
// included.
text_line spanning(text_line first, text_line second) {
    return {std::min(first.data(), second.data()),
            std::max(first.data() + first.size(), second.data() + second.size())};
}

/// The Farsi «و», "and", as written and as joined for drawing.
bool is_and(text_line word) {
    return word.size() == 1 && (word[0].letter == U'\u0648' || word[0].letter == U'\uFEED');
}

/// «و» begins what it joins, so no line may end with it: it is kept with the word after it.
void keep_and_with_the_next_word(paragraph& words, float blank) {
    for (std::size_t word = 0; word + 1 < words.size(); ++word) {
        if (!is_and(words[word].text) || words[word + 1].text.empty()) continue;
        words[word] = {spanning(words[word].text, words[word + 1].text),
                       words[word].width + blank + words[word + 1].width};
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(word) + 1);
    }
}

std::vector<paragraph> paragraphs_of(text_line text, bool wrap, float blank, const text_metrics& metrics) {
    std::vector<paragraph> paragraphs;
    for (const auto line : split_at(text, U'\n')) {
        auto& words = paragraphs.emplace_back();
        for (const auto word : wrap ? split_at(line, U' ') : std::vector{line}) {
            words.push_back({word, metrics.width_in_ems(word)});
        }
        // The symbols are in display order, so the first word read is the last one here. This must
        // precede the joining below, which looks for the next word in reading order.
        if (metrics.reads_right_to_left(line)) std::ranges::reverse(words);
        keep_and_with_the_next_word(words, blank);
    }
    return paragraphs;
}

// With `widest` 10, a blank of 0.25 and words of 4, 5 and 3, the first two make a line of 9.25,
// and the third, which would bring it to 12.5, starts another. A paragraph's first word is taken
// even if it is too wide; `fits` then turns that size down.
std::vector<measured_text> wrapped(const std::vector<paragraph>& paragraphs, float blank, float widest) {
    std::vector<measured_text> lines;
    for (const auto& words : paragraphs) {
        lines.push_back(words.front());
        for (const auto& word : std::span(words).subspan(1)) {
            auto& line = lines.back();
            const float width = line.width + blank + word.width;
            if (width <= widest) {
                line = {spanning(line.text, word.text), width};
            } else if (line.text.empty()) {
                // An empty field at the start gives way to the word, so no blank line appears
                // above it.
                line = word;
            } else if (!word.text.empty()) {
                lines.push_back(word);
            }
        }
    }
    return lines;
}

}  // namespace

fitted_text fit_text(text_line text, vec2 room, float max_size, bool wrap, const text_metrics& metrics) {
    const symbol blank[] = {{U' '}};
    const float blank_width = metrics.width_in_ems(blank);
    const auto paragraphs = paragraphs_of(text, wrap, blank_width, metrics);
    const auto lines_at = [&](float size) { return wrapped(paragraphs, blank_width, room.x / size); };
    const auto fits = [&](float size) {
        const auto lines = lines_at(size);
        // The first line counts one em and each further one a pitch: three lines take 3.4 ems, or
        // 68 units at size 20.
        const float height = 1 + line_pitch * static_cast<float>(lines.size() - 1);
        return height * size <= room.y && std::ranges::max(lines, {}, &measured_text::width).width * size <= room.x;
    };

    fitted_text fitted{max_size};
    if (!fits(max_size)) {
        // Halving strides close in from below: from 40 they are 20, 10, 5 and so on, ending within
        // about 0.01 of the limit. Only a size that passed is kept, so the result fits; zero means
        // that none did.
        fitted.size = 0;
        float stride = max_size / 2;
        for (int step = 0; step < search_steps; ++step, stride /= 2) {
            if (fits(fitted.size + stride)) fitted.size += stride;
        }
    }
    if (fitted.size <= 0) return {};
    for (const auto& line : lines_at(fitted.size)) fitted.lines.push_back(line.text);
    return fitted;
}

}  // namespace we
