/*
 * Checks levels with a single equation, whose offered parts fill a grid with the pictures first
 * and the texts after them. The layout checks build on one another: solvable, then filling the
 * grid, then the order of pictures and texts for a pack or daily level. The search for another
 * answer stands apart and reports what it finds, trying the offered texts on the other pictures'
 * names.
 */
#include "tools/rules/single_equation_checks.h"

#include <algorithm>

#include "base/text.h"
#include "tools/rules/part_rules.h"
#include "tools/words.h"

namespace we {
namespace {

// Serves both the layout check and the search for other answers, so the two agree on where the
// pictures end and the texts begin.
constexpr std::size_t pack_level_pictures = 5;
constexpr std::size_t daily_pictures = 10;
constexpr std::size_t daily_texts = 10;

// A grid of 5 columns and 4 rows needs exactly 20 offered parts. The product is worked out as long
// long so that it is not limited to the range of the dimensions' own type.
bool fills_its_grid(const level_& level) {
    const auto [columns, rows] = level.dimension_of_grid_for_word_equation;
    return single_equation_is_solvable(level) &&
           repeat_count(level.parts_for_word_equaition, letter_case::exact) == 0 &&
           std::ssize(level.parts_for_word_equaition) == static_cast<long long>(columns) * rows &&
           answer_picture(level.correct_word_equation);
}

/// In how many orders `count` of the texts, none twice, spell the word.
int ways_to_spell(std::string_view word, const std::vector<std::string>& texts, std::size_t count) {
    // A way counts only if the word is used up exactly when the last text is placed. For "ABC"
    // with the texts A, BC, AB and C and a count of 2, the ways are A then BC and AB then C, so
    // the result is 2.
    if (count == 0) return word.empty();
    int ways = 0;
    for (std::size_t next = 0; next < texts.size(); ++next) {
        if (!word.starts_with(texts[next])) continue;
        // The text just placed is missing from the copy, so it cannot be used again further along
        // the same way, while the next turn of the loop still has the full list.
        auto others = texts;
        others.erase(others.begin() + next);
        ways += ways_to_spell(word.substr(texts[next].size()), others, count - 1);
    }
    return ways;
}

}  // namespace

// Case counts here, unlike in the pro checks: an offered "a" does not serve for a needed "A".
bool single_equation_is_solvable(const level_& level) {
    const auto& equation = level.correct_word_equation;
    const auto& offered = level.parts_for_word_equaition;
    const auto [columns, rows] = level.dimension_of_grid_for_word_equation;
    return equation.size() >= 2 && offers_two_parts(level) && all_well_formed(equation) && all_well_formed(offered) &&
           columns != 0 && rows != 0 && can_be_built(equation, offered, letter_case::exact);
}

// The size is tested before first() and subspan(), which are undefined beyond the end of the span.
bool has_pack_level_layout(const level_& level) {
    const part_span offered = level.parts_for_word_equaition;
    return fills_its_grid(level) && offered.size() >= pack_level_pictures &&
           all_pictures(offered.first(pack_level_pictures)) && all_texts(offered.subspan(pack_level_pictures));
}

bool texts_spell_the_answer(const level_& level) {
    const auto& equation = level.correct_word_equation;
    return picture_count(before_answer(equation)) == 0 && all_texts(before_answer(equation)) &&
           to_upper(spelt_word(equation)) == to_upper(name_of_image(answer_picture(equation)));
}

// At least 20 parts are needed. Any beyond these are bound only by the grid's size and the rules
// on single parts, not by the order of pictures and texts.
bool has_daily_shape(const level_& level) {
    const part_span offered = level.parts_for_word_equaition;
    return fills_its_grid(level) && offered.size() >= daily_pictures + daily_texts &&
           all_pictures(offered.first(daily_pictures)) && all_texts(offered.subspan(daily_pictures, daily_texts)) &&
           texts_spell_the_answer(level);
}

bool there_is_not_another_answer(const level_& level, const std::string& level_name, tool_report& report) {
    const auto text_slots = before_answer(level.correct_word_equation).size();
    // The search covers equations with two or three texts before the answer; any other length
    // passes unsearched.
    if (text_slots != 2 && text_slots != 3) return true;

    const part_span offered = level.parts_for_word_equaition;
    // With fewer than five parts offered, the smaller number keeps first() in range and leaves no
    // texts.
    const auto pictures = offered.first(std::min(offered.size(), pack_level_pictures));
    std::vector<std::string> texts;
    // Raised to upper case like the picture's name below, because starts_with compares letters
    // exactly.
    for (const auto& part : offered.subspan(pictures.size())) texts.push_back(to_upper(part.word_part));

    bool unique = true;
    for (const auto& [image, text] : pictures) {
        // The level's own answer is meant to be spelt, so its picture is passed over, as is a part
        // without one.
        if (!image || image == answer_picture(level.correct_word_equation)) continue;
        for (int ways = ways_to_spell(to_upper(name_of_image(image)), texts, text_slots); ways > 0; --ways) {
            report.finding("level: {} image: {} is another answer ", level_name, image.name());
            unique = false;
        }
    }
    return unique;
}

}  // namespace we
