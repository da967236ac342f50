/*
 * Checks how markup is read into symbols and how text is broken into lines and sized for its room.
 * A made-up measure with letters one em wide replaces a real font, so that widths can be worked
 * out by counting. Two tests use fixed cases, a third pins down nested tags, and the last feeds
 * random markup through both steps and checks what must hold for any input.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/random.h"
#include "engine/text_fit.h"
#include "support/soak.h"

namespace we {
namespace {

/// Every letter is one em wide, and lower-case letters stand in for a right-to-left script.
const text_metrics square_letters{
    [](text_line text) { return static_cast<float>(text.size()); },
    [](text_line text) { return std::ranges::any_of(text, [](const symbol& next) { return next.letter >= U'a'; }); }};

std::string letters_of(text_line text) {
    std::string letters;
    for (const auto& next : text) letters += to_utf8(next.letter);
    return letters;
}

// Colours nest: after the inner one closes, "c" has the outer colour again, and "d" has none. The
// last two digits of an eight-digit colour are its opacity, here 0.
TEST(markup, reads_sprites_and_nested_colours) {
    const std::vector<symbol> expected{
        {.sprite = 0}, {U'a', {}, rgb(0x112233)}, {U'b', {}, rgb(0x445566, 0)}, {U'c', {}, rgb(0x112233)}, {U'd'},
        {.sprite = 3}};
    EXPECT_EQ(parse_markup(U"<sprite=0><color=#112233>a<color=#44556600>b</color>c</color></color>d<sprite index=3>"),
              expected);
    EXPECT_TRUE(parse_markup(U"<color=red>a").at(0).ink);
}

// Unknown, unfinished or out-of-range tags are kept letter by letter, so that a player's or
// author's text loses nothing.
TEST(markup, shows_what_is_no_tag_as_it_stands) {
    for (const char* text : {"1 < 2 > 0", "<", "<>", "<sprite=>", "<sprite=-1>", "<sprite=3", "<color=#12>", "<b>"}) {
        EXPECT_EQ(letters_of(parse_markup(to_code_points(text))), text);
    }
}

// A line is 1.1 times the size high, so two lines in a height of 66 allow 30. In a height of 30
// two lines would allow under 14, and one line of five letters in a width of 100 allows 20, so it
// stays whole. A word is never split: ten letters in 100 shrink to 10. In right-to-left text the
// words stand as drawn, so the first line takes them from the end: "cd ab", then "ef".
TEST(text_fit, takes_the_largest_size_that_fits) {
    const struct {
        const char* text;
        vec2 room;
        bool wrap;
        float size;
        const char* lines;
    } cases[] = {
        {"AB CD", {500, 500}, true, 50, "AB CD"},
        {"AB CD", {100, 500}, true, 50, "AB|CD"},
        {"AB CD", {100, 500}, false, 20, "AB CD"},
        {"AB CD", {100, 66}, true, 30, "AB|CD"},
        {"AB CD", {100, 30}, true, 20, "AB CD"},
        {"ABCDEFGHIJ", {100, 500}, true, 10, "ABCDEFGHIJ"},
        {"AB  CD\n\nE", {100, 500}, true, 50, "AB|CD||E"},
        {"ef cd ab\ngh", {250, 500}, true, 50, "cd ab|ef|gh"},
        // «و», "and", as written and as drawn, goes to the next line with the word that it joins.
        {"ef cd \u0648 ab", {300, 500}, true, 50, "ab|cd \u0648|ef"},
        {"ef cd \uFEED ab", {300, 500}, true, 50, "ab|cd \uFEED|ef"},
        {"AB", {0, 0}, true, 0, ""},
    };
    for (const auto& expected : cases) {
        const auto text = parse_markup(to_code_points(expected.text));
        const auto fitted = fit_text(text, expected.room, 50, expected.wrap, square_letters);
        std::vector<std::string> lines;
        for (const auto line : fitted.lines) lines.push_back(letters_of(line));
        EXPECT_NEAR(fitted.size, expected.size, 0.05) << expected.text;
        EXPECT_EQ(join(lines, "|"), expected.lines);
    }
}

TEST(soak, random_markup_always_fits_and_loses_no_letter) {
    const std::string pieces[] = {"<",       ">",  "=",        " ",       "\n",       "A",   "b",
                                  "<sprite", "3>", "<color=#", "00FF00>", "</color>", "\xFF"};
    // Blanks and line breaks are left out of the count, since wrapping may drop them.
    const auto visible = [](text_line text) {
        return std::ranges::count_if(text, [](const symbol& next) { return next.letter > U' '; });
    };
    random_source random(test::soak_seed(0));
    for (int round = test::soak_rounds(100'000); round > 0; --round) {
        std::string markup;
        // Up to 24 pieces, as the upper bound is excluded; none at all gives an empty text, which
        // must pass too.
        for (int count = random.range(0, 25); count > 0; --count) markup += random.pick(pieces);
        const auto text = parse_markup(to_code_points(markup));
        const auto fitted = fit_text(text, {300, 200}, 50, true, square_letters);
        // Counts down over the lines to zero; a lost letter leaves it above, and a doubled one
        // below.
        auto missing = visible(text);
        for (const auto line : fitted.lines) {
            missing -= visible(line);
            EXPECT_LE(square_letters.width_in_ems(line) * fitted.size, 300) << markup;
        }
        EXPECT_EQ(missing, 0) << markup;
    }
}

}  // namespace
}  // namespace we
