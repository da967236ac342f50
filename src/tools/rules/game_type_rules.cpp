/*
 * Holds, for each known game type, the tests for a right level, a right base entry and two similar
 * levels, as a table of plain functions. The stricter tests build on the looser ones, from
 * words_are_right up to six_entry_is_right. rules_of_game_type picks a row by its exact name and
 * otherwise hands out no_rules, so a caller gets functions it can call in either case. Likeness is
 * counted in matching pairs, so a repeat within one list counts again.
 */
#include "tools/rules/game_type_rules.h"

#include <algorithm>

#include "base/text.h"
#include "tools/pairs.h"
#include "tools/rules/part_rules.h"
#include "tools/rules/single_equation_checks.h"
#include "tools/words.h"

namespace we {
namespace {

// How much two levels must share to be similar.
constexpr int shared_pictures_of_six = 2;
constexpr int shared_words_of_clue = 3;
constexpr int shared_pictures_of_equation = 3;

bool words_are_right(const level_& level) {
    const auto& words = level.word_image_parts_;
    // The parts have to join to the word without its blanks, so "ab cd" needs parts that make
    // "abcd".
    return !words.empty() && count_pairs(words, same_word) == 0 && std::ranges::all_of(words, [](const auto& item) {
        return !item.word.empty() && join(item.word_parts, "") == without_blanks(item.word);
    });
}

bool one_is_right(const level_& level) {
    return words_are_right(level) && level.main_image;
}

bool clue_is_right(const level_& level) {
    return words_are_right(level) && !level.subject.empty();
}

bool six_is_right(const level_& level) {
    return clue_is_right(level) && level.main_image;
}

bool six_entry_is_right(const level_& entry) {
    const auto& words = entry.word_image_parts_;
    // An entry needs every picture set and no picture twice, which a level of this type need not
    // have. Between two such entries, share_pictures counts each common picture once.
    return six_is_right(entry) && count_pairs(words, same_image) == 0 &&
           std::ranges::none_of(words, [](const auto& item) { return !item.image; });
}

bool equation_is_right(const level_& level) {
    return level.main_image && !level.subject.empty() && single_equation_is_solvable(level);
}

bool share_main_image(const level_& one, const level_& other) {
    return one.main_image == other.main_image;
}

bool share_pictures(const level_& one, const level_& other) {
    return count_pairs(one.word_image_parts_, other.word_image_parts_, same_image) >= shared_pictures_of_six;
}

bool share_words(const level_& one, const level_& other) {
    return count_pairs(one.word_image_parts_, other.word_image_parts_, same_word) >= shared_words_of_clue;
}

bool equations_are_similar(const level_& one, const level_& other) {
    // A picture is asked for first, so that two parts without one do not pass as alike.
    const auto same_picture = [](const level_part& a, const level_part& b) { return a.image && a.image == b.image; };
    // The tests for empty must stay ahead of front(), which is undefined on an empty list.
    const bool open_alike = !one.correct_word_equation.empty() && !other.correct_word_equation.empty() &&
                            same_picture(one.correct_word_equation.front(), other.correct_word_equation.front());
    // Any one of the three likenesses is enough. A picture that both levels offer twice makes four
    // pairs, and so reaches the three needed by itself.
    return share_main_image(one, other) || open_alike ||
           count_pairs(one.parts_for_word_equaition, other.parts_for_word_equaition, same_picture) >=
               shared_pictures_of_equation;
}

// The columns follow the order of the fields in game_type_rules. Only "six" judges entries by
// another test than levels.
constexpr game_type_rules known_game_types[] = {
    {"one", one_is_right, one_is_right, share_main_image},
    {"clue", clue_is_right, clue_is_right, share_words},
    {"six", six_is_right, six_entry_is_right, share_pictures},
    {"=", equation_is_right, equation_is_right, equations_are_similar},
};

constexpr auto always_right = [](const level_&) { return true; };
constexpr game_type_rules no_rules{"", always_right, always_right, [](const level_&, const level_&) { return false; }};

bool is_complete(part_span parts) {
    // all_of holds for an empty list, so emptiness is ruled out first.
    return !parts.empty() &&
           std::ranges::all_of(parts, [](const level_part& part) { return has_picture(part) || has_text(part); });
}

bool is_complete_word(const word_imag_parts& item) {
    return !item.word.empty() && !item.word_parts.empty() && std::ranges::count(item.word_parts, "") == 0;
}

}  // namespace

const game_type_rules& rules_of_game_type(std::string_view game_type) {
    const auto* found = std::ranges::find(known_game_types, game_type, &game_type_rules::game_type);
    // Both results have static storage, so the reference stays valid after the call.
    return found == std::end(known_game_types) ? no_rules : *found;
}

bool level_info_base_is_filled(const level_& entry) {
    return (is_complete(entry.parts_for_word_equaition) && is_complete(entry.correct_word_equation)) ||
           (!entry.word_image_parts_.empty() && std::ranges::all_of(entry.word_image_parts_, is_complete_word));
}

}  // namespace we
