/*
 * Converts level_ and level_part records to JSON and back. Each record has one describe function
 * that pairs its keys with its members, and both read_fields and write_fields rely on that list. A
 * level goes through its list directly, while a part has a short form that is handled before the
 * list is used.
 */
#include "content/level_json.h"

namespace we {

void describe(is_record<level_part> auto& record, auto&& field) {
    field("image", record.image);
    field("word_part", record.word_part);
}

// A member of level_ left out here would be lost on saving, and a level that sets it would differ
// from its file at each level_library::changed_files.
void describe(is_record<level_> auto& record, auto&& field) {
    field("return_", record.return_);
    field("level_name", record.level_name);
    field("main_level_code", record.main_level_code);
    field("level_number", record.level_number);
    field("series_code", record.series_code);
    field("picture_equation", record.picture_equation);
    field("tutorial", record.tutorial);
    field("selected", record.selected);
    field("filled", record.filled);
    field("no_ad", record.no_ad);
    field("rtl", record.rtl);
    field("main_image", record.main_image);
    field("clue", record.clue);
    field("subject", record.subject);
    field("pro_level_base_info_", record.pro_level_base_info_);
    field("correct_word_equations_base", record.correct_word_equations_base);
    field("additional_word_parts", record.additional_word_parts);
    field("word_image_parts_", record.word_image_parts_);
    field("correct_word_equations", record.correct_word_equations);
    field("word_of_equation", record.word_of_equation);
    field("correct_word_equation", record.correct_word_equation);
    field("hard_word", record.hard_word);
    field("parts_for_word_equaition", record.parts_for_word_equaition);
    field("dimension_of_grid_for_word_equation", record.dimension_of_grid_for_word_equation);
}

// A string sets only word_part. The long form is read even for a part without a picture, though
// write_value gives such a part the short one.
void read_value(const json& from, level_part& part, const json_place& place) {
    if (from.is_string()) {
        read_value(from, part.word_part, place);
    } else {
        read_fields(from, part, place);
    }
}

// The picture decides the form: a part with both picture and text needs the long one, as bare text
// would drop the picture.
json write_value(const level_part& part) {
    return part.image ? write_fields(part) : write_value(part.word_part);
}

void read_value(const json& from, level_& level, const json_place& place) {
    read_fields(from, level, place);
}

json write_value(const level_& level) {
    return write_fields(level);
}

}  // namespace we
