/*
 * Builds part rows and levels from short strings, so that tests can write a board as it reads.
 */
#pragma once

#include "base/text.h"
#include "games/common/part_board.h"

namespace we {

/// "SUN @flower _" is a text, a picture and an empty slot.
inline part_row row_of(std::string_view names) {
    part_row row;
    for (const auto& name : split(names, ' ')) {
        if (name.starts_with('@')) {
            row.push_back({.image = picture(name.substr(1))});
        } else {
            // An underscore becomes an empty text, which is how an empty slot looks in a row.
            row.push_back({.word_part = name == "_" ? "" : name});
        }
    }
    return row;
}

inline level_ level_of(std::initializer_list<std::string_view> equations, std::string_view offered) {
    // Signs, grid size and the single fixed equation are left unset; a test that needs them adds
    // them.
    level_ level{.parts_for_word_equaition = row_of(offered)};
    for (const auto equation : equations) {
        level.correct_word_equations.push_back(
            {.word = std::string(equation), .correct_word_equation = row_of(equation)});
    }
    return level;
}

}  // namespace we
