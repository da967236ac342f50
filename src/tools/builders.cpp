/*
 * Rebuilds a level's equations and offered parts from its base entries, dropping the equations it
 * had. The one-clue and tile builders turn each entry's fragments or pieces into one equation and
 * take the offer from all_equation_items. The multi-equation builder starts from the one-clue
 * result and adds the pictures.
 */
#include "tools/builders.h"

#include "tools/rules/part_rules.h"

namespace we {

void build_multi_equation_level(level_& level) {
    build_one_clue_level(level);
    const auto& entries = level.correct_word_equations_base;
    auto& offered = level.parts_for_word_equaition;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const level_part answer{.image = entries[index].image};
        // The index fits both lists, as build_one_clue_level makes one equation for each entry, in
        // the same order.
        level.correct_word_equations[index].correct_word_equation.push_back(answer);
        // Inserting at the index keeps the entries' order: pictures A and B end up as A, B,
        // fragments. Inserting at the front would give B, A.
        offered.insert(offered.begin() + index, answer);
    }
}

void build_one_clue_level(level_& level) {
    level.correct_word_equations.clear();
    for (const auto& entry : level.correct_word_equations_base) {
        level_equation word{.word = entry.word};
        for (const auto& text : entry.word_parts) word.correct_word_equation.push_back({.word_part = text});
        level.correct_word_equations.push_back(word);
    }
    level.parts_for_word_equaition = all_equation_items(level);
}

void build_tile_level(level_& level) {
    level.correct_word_equations.clear();
    for (const auto& entry : level.correct_word_equations_base) {
        level_equation whole{.word = entry.word, .image = entry.image};
        for (const auto& piece : entry.image_parts) whole.correct_word_equation.push_back({.image = piece});
        level.correct_word_equations.push_back(whole);
    }
    level.parts_for_word_equaition = all_equation_items(level);
}

}  // namespace we
