/*
 * Declares how levels and their parts pass to and from JSON, and lists the keys of the smaller
 * records nested in a level. One describe template serves both directions, taking a const record
 * when writing and a changeable one when reading. The lists of level_ and level_part are in
 * level_json.cpp, so those two are converted through the functions declared here.
 */
#pragma once

#include "content/json_fields.h"
#include "content/level.h"

namespace we {

/// A text part is written as its bare text, "SUN", and a picture part as {"image": "sunflower"}.
void read_value(const json& from, level_part& part, const json_place& place);
json write_value(const level_part& part);

void read_value(const json& from, level_& level, const json_place& place);
json write_value(const level_& level);

void describe(is_record<level_equation> auto& record, auto&& field) {
    field("word", record.word);
    field("image", record.image);
    field("correct_word_equation", record.correct_word_equation);
}

void describe(is_record<word_image_parts_word_equations_base> auto& record, auto&& field) {
    field("image", record.image);
    field("word", record.word);
    field("word_parts", record.word_parts);
    field("image_parts", record.image_parts);
}

void describe(is_record<word_imag_parts> auto& record, auto&& field) {
    field("image", record.image);
    field("image_2", record.image_2);
    field("word", record.word);
    field("word_parts", record.word_parts);
}

void describe(is_record<pro_level_equations> auto& record, auto&& field) {
    field("equation_text", record.equation_text);
    field("main_image_name", record.main_image_name);
    field("correct_word_equation", record.correct_word_equation);
}

// The keys repeat the members' spelling, capitals included: "pro_Level_equations_" in the data
// must match letter for letter.
void describe(is_record<pro_level_base_info> auto& record, auto&& field) {
    field("hardness", record.hardness);
    field("correct_with_voice", record.correct_with_voice);
    field("less_than_4_letters", record.less_than_4_letters);
    field("images_amount", record.images_amount);
    field("word_parts_amount", record.word_parts_amount);
    field("signs", record.signs);
    field("pro_Level_equations_", record.pro_Level_equations_);
}

// For a level's own grid, fault_of_grid takes the two as columns and rows and accepts 1 to 8 of
// each.
void describe(is_record<grid_dimension> auto& record, auto&& field) {
    field("x", record.x);
    field("y", record.y);
}

}  // namespace we
