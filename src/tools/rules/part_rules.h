#pragma once

#include <span>

#include "tools/rules/rule.h"

// The tests of parts that the checks of several kinds of level share.
namespace we {

using part_span = std::span<const level_part>;

enum class letter_case { exact, ignored };

bool has_picture(const level_part& part);
bool has_text(const level_part& part);
bool all_pictures(part_span parts);
bool all_texts(part_span parts);
int picture_count(part_span parts);
/// Each is a picture or a text, and not both.
bool all_well_formed(part_span parts);
/// All the items of an equation but its answer.
part_span before_answer(part_span equation);

/// Whether each needed part finds an offered part of its own: in play a part can be placed only once.
bool can_be_built(part_span needed, part_span offered, letter_case letters);
/// How often a part has the picture or the text of another; every repeat counts from both sides.
int repeat_count(part_span parts, letter_case letters);

/// The items of all the level's equations, one equation after another.
std::vector<level_part> all_equation_items(const level_& level);
bool has_equations(const level_& level);
bool offers_two_parts(const level_& level);
bool equations_have_two_items(const level_& level);
/// Both the equations' items and the offered parts.
bool parts_are_well_formed(const level_& level);
faults words_are_distinct(const level_& level);
rule offers_nothing_twice(letter_case letters);

}  // namespace we
