/*
 * Judges built levels of three kinds, and the base entries of tile levels, by lists of small
 * rules. A rule takes a level and answers either with yes or no or with its faults, and each
 * check_ function puts its rules in a checklist and returns the faults found. Built levels are
 * read from correct_word_equations and parts_for_word_equaition, base entries from
 * correct_word_equations_base, so check_tile_base_entries can be used before a level is built.
 * Rules that need a setting, such as the letter case, come from functions that return a closure.
 */
#include "tools/rules/level_checks.h"

#include <algorithm>

#include "tools/pairs.h"
#include "tools/rules/part_rules.h"
#include "tools/words.h"

namespace we {
namespace {

// What the screens have room for: one row of five pictures over three rows of five texts.
constexpr int most_offered_pictures = 5;
constexpr int most_offered_texts = 15;

/// The equation's word beside that of its answer picture.
std::string word_and_answer(const level_equation& equation) {
    return bare_word(equation.word) + " and " + bare_word(answer_picture(equation.correct_word_equation).name());
}

faults words_name_their_pictures(const level_& level) {
    faults found;
    for (const auto& equation : level.correct_word_equations) {
        // Both sides are brought to their bare form before they are compared, and the fault shows
        // them in that same form.
        if (bare_word(equation.word) != bare_word(answer_picture(equation.correct_word_equation).name())) {
            found.push_back(word_and_answer(equation));
        }
    }
    return found;
}

faults answers_are_distinct(const level_& level) {
    // Each pair is met from both sides and can be alike in word and in answer. Two equations with
    // the same word thus give two faults, and four if their answer pictures are the same too.
    return faults(count_pairs(level.correct_word_equations, [](const auto& one, const auto& other) {
        return same_word(one, other) +
               (answer_picture(one.correct_word_equation) == answer_picture(other.correct_word_equation));
    }));
}

/// A solved equation keeps its parts, so all of them must be on offer together.
rule all_can_be_built(letter_case letters) {
    return [letters](const level_& level) {
        return can_be_built(all_equation_items(level), level.parts_for_word_equaition, letters);
    };
}

bool equations_are_texts_then_a_picture(const level_& level) {
    return std::ranges::all_of(level.correct_word_equations, [](const level_equation& equation) {
        const auto& items = equation.correct_word_equation;
        return answer_picture(items) && all_texts(before_answer(items));
    });
}

bool offered_parts_fit_the_grid(const level_& level) {
    const int pictures = picture_count(level.parts_for_word_equaition);
    // Whatever is not a picture counts as a text. Twenty parts with five pictures fit, but with
    // four pictures the 16 texts are too many.
    return pictures <= most_offered_pictures &&
           std::ssize(level.parts_for_word_equaition) - pictures <= most_offered_texts;
}

bool parts_spell_their_words(const level_& level) {
    return std::ranges::all_of(level.correct_word_equations, [](const level_equation& equation) {
        // This holds the word against the equation's own texts, while words_name_their_pictures
        // holds it against the picture's name. A level can pass one and fail the other.
        return bare_word(spelt_word(equation.correct_word_equation)) == bare_word(equation.word);
    });
}

bool words_have_parts(const level_& level) {
    return std::ranges::none_of(level.correct_word_equations,
                                [](const level_equation& word) { return word.correct_word_equation.empty(); });
}

bool clue_parts_fit_the_grid(const level_& level) {
    // Pictures count against this limit too, unlike in offered_parts_fit_the_grid, where they have
    // their own.
    return std::ssize(level.parts_for_word_equaition) <= most_offered_texts;
}

/// One fault for each of a picture, a word and four tiles that is lacking.
int tile_word_flaws(const picture& image, const std::string& word, std::size_t tile_count) {
    // Adding the truth values gives 0 to 3. A word that is there, but has no picture and only
    // three tiles, gives 2.
    return !image + word.empty() + (tile_count != tiles_per_picture);
}

faults tile_words_are_complete(const level_& level) {
    faults found;
    for (const auto& word : level.correct_word_equations) {
        // The same text goes in once for each flaw, and a complete word adds nothing.
        found.insert(found.end(), tile_word_flaws(word.image, word.word, word.correct_word_equation.size()),
                     word_and_answer(word));
    }
    return found;
}

bool offers_only_pictures(const level_& level) {
    return all_pictures(level.parts_for_word_equaition);
}

bool offered_pictures_are_distinct(const level_& level) {
    return count_pairs(level.parts_for_word_equaition, same_image) == 0;
}

faults tile_entries_are_complete(const level_& level) {
    int flaws = 0;
    for (const auto& entry : level.correct_word_equations_base) {
        flaws += tile_word_flaws(entry.image, entry.word, entry.image_parts.size());
    }
    // Only the number of faults is passed on, without a text that tells which entry they belong
    // to.
    return faults(flaws);
}

/// One fault for each piece of a base entry that `fits(whole, piece, number from 1)` does not hold for.
rule every_piece(bool (*fits)(const picture&, const picture&, int)) {
    // The function pointer is copied into the closure, so the rule can be used after this call has
    // returned.
    return [fits](const level_& level) {
        int misfits = 0;
        for (const auto& entry : level.correct_word_equations_base) {
            int number = 0;
            // The number is the piece's place in the list, so the order of the pieces matters. An
            // entry without pieces adds nothing here; tile_entries_are_complete counts that lack.
            for (const auto& piece : entry.image_parts) misfits += !fits(entry.image, piece, ++number);
        }
        return faults(misfits);
    };
}

bool is_named_after_the_whole(const picture& whole, const picture& piece, int) {
    return name_of_image_without_space(piece) == name_of_image_without_space(whole);
}

bool ends_in_its_number(const picture&, const picture& piece, int number) {
    // Only the end of the name is compared: "cat_2" passes in second place and fails in first.
    return piece.name().ends_with(std::to_string(number));
}

}  // namespace

faults check_multi_equation_level(const level_& level, bool check_word_name) {
    // Letters are matched with exact case here, both for building the equations and for finding
    // doubles, whereas check_one_clue_level ignores case in both.
    const checklist rules{
        has_equations,
        only_if(check_word_name, words_name_their_pictures),
        answers_are_distinct,
        equations_have_two_items,
        offers_two_parts,
        parts_are_well_formed,
        all_can_be_built(letter_case::exact),
        offers_nothing_twice(letter_case::exact),
        equations_are_texts_then_a_picture,
        offered_parts_fit_the_grid,
        parts_spell_their_words,
    };
    return rules.faults_of(level);
}

faults check_one_clue_level(const level_& level) {
    const checklist rules{
        has_equations,
        words_are_distinct,
        words_have_parts,
        offers_two_parts,
        clue_parts_fit_the_grid,
        parts_are_well_formed,
        all_can_be_built(letter_case::ignored),
        offers_nothing_twice(letter_case::ignored),
    };
    return rules.faults_of(level);
}

faults check_tile_level(const level_& level) {
    const checklist rules{
        has_equations,
        tile_words_are_complete,
        offers_only_pictures,
        offered_pictures_are_distinct,
        needed_tiles_are_offered,
    };
    return rules.faults_of(level);
}

bool needed_tiles_are_offered(const level_& level) {
    // Used as a rule by check_tile_level and also called alone by the tile builder's check of
    // built levels, so a change here alters both.
    return can_be_built(all_equation_items(level), level.parts_for_word_equaition, letter_case::exact);
}

faults check_tile_base_entries(const level_& level) {
    // The two rules on pieces count separately, so a piece with the wrong word and the wrong
    // number makes two faults. The tile builder reports by the size of this result.
    const checklist rules{
        tile_entries_are_complete,
        every_piece(is_named_after_the_whole),
        every_piece(ends_in_its_number),
    };
    return rules.faults_of(level);
}

}  // namespace we
