/*
 * Answers questions about parts, equations and whole levels for the level checks, without changing
 * what it is given. The simple tests look at one part; those on lists are built from them, and
 * those on levels pass the level's lists on to these. Comparisons that may ignore case work on
 * copies, so the level keeps its own spelling.
 */
#include "tools/rules/part_rules.h"

#include <algorithm>

#include "base/text.h"
#include "tools/pairs.h"

namespace we {
namespace {

// Only the texts are raised to upper case; pictures are compared as they stand in either mode.
std::vector<level_part> as_compared(part_span parts, letter_case letters) {
    std::vector<level_part> copies(parts.begin(), parts.end());
    if (letters == letter_case::ignored) {
        for (auto& part : copies) part.word_part = to_upper(part.word_part);
    }
    return copies;
}

}  // namespace

bool has_picture(const level_part& part) {
    return static_cast<bool>(part.image);
}

bool has_text(const level_part& part) {
    return !part.word_part.empty();
}

bool all_pictures(part_span parts) {
    return std::ranges::all_of(parts, has_picture);
}

bool all_texts(part_span parts) {
    return std::ranges::all_of(parts, has_text);
}

int picture_count(part_span parts) {
    return static_cast<int>(std::ranges::count_if(parts, has_picture));
}

// The != acts as an exclusive or, so a part with both a picture and a text fails, and so does one
// with neither.
bool all_well_formed(part_span parts) {
    return std::ranges::all_of(parts, [](const level_part& part) { return has_picture(part) != has_text(part); });
}

// For an empty equation size() - 1 would wrap round to a huge count, hence the early way out.
part_span before_answer(part_span equation) {
    return equation.empty() ? equation : equation.first(equation.size() - 1);
}

// A matched part is taken out of what is left. With A and A needed and A and B offered, the first
// A uses up the only one and the second finds none, so the answer is false.
bool can_be_built(part_span needed, part_span offered, letter_case letters) {
    auto left = as_compared(offered, letters);
    for (const auto& part : as_compared(needed, letters)) {
        const auto match = std::ranges::find(left, part);
        if (match == left.end()) return false;
        left.erase(match);
    }
    return true;
}

// Absent pictures and texts are left out of the comparison, or two plain texts would count as
// sharing the same missing picture.
int repeat_count(part_span parts, letter_case letters) {
    return count_pairs(as_compared(parts, letters), [](const level_part& one, const level_part& other) {
        return (has_picture(one) && one.image == other.image) + (has_text(one) && one.word_part == other.word_part);
    });
}

std::vector<level_part> all_equation_items(const level_& level) {
    std::vector<level_part> items;
    for (const auto& equation : level.correct_word_equations) {
        items.insert(items.end(), equation.correct_word_equation.begin(), equation.correct_word_equation.end());
    }
    return items;
}

bool has_equations(const level_& level) {
    return !level.correct_word_equations.empty();
}

bool offers_two_parts(const level_& level) {
    return level.parts_for_word_equaition.size() >= 2;
}

bool equations_have_two_items(const level_& level) {
    return std::ranges::all_of(level.correct_word_equations,
                               [](const auto& equation) { return equation.correct_word_equation.size() >= 2; });
}

bool parts_are_well_formed(const level_& level) {
    return all_well_formed(all_equation_items(level)) && all_well_formed(level.parts_for_word_equaition);
}

// The count becomes that many empty texts, so each counted pair is reported without a further
// line.
faults words_are_distinct(const level_& level) {
    return faults(count_pairs(level.correct_word_equations, same_word));
}

rule offers_nothing_twice(letter_case letters) {
    return [letters](const level_& level) { return repeat_count(level.parts_for_word_equaition, letters) == 0; };
}

}  // namespace we
