/*
 * Walks the places in a level where pictures and texts are kept, once to list the pictures and
 * once to convert the texts in place. A picture field added to level_ must be added to the first
 * walk too, or the check of levels against the picture table will miss it.
 */
#include "content/level.h"

#include "base/text.h"

namespace we {

std::vector<picture> named_pictures(const level_& level) {
    std::vector<picture> pictures{level.main_image};
    const auto add_parts = [&](const std::vector<level_part>& parts) {
        for (const auto& part : parts) pictures.push_back(part.image);
    };
    add_parts(level.parts_for_word_equaition);
    add_parts(level.correct_word_equation);
    for (const auto& equation : level.correct_word_equations) {
        pictures.push_back(equation.image);
        add_parts(equation.correct_word_equation);
    }
    for (const auto& entry : level.pro_level_base_info_.pro_Level_equations_) add_parts(entry.correct_word_equation);
    for (const auto& entry : level.word_image_parts_) pictures.insert(pictures.end(), {entry.image, entry.image_2});
    for (const auto& entry : level.correct_word_equations_base) {
        pictures.push_back(entry.image);
        pictures.insert(pictures.end(), entry.image_parts.begin(), entry.image_parts.end());
    }
    // Parts that are texts have put their empty pictures in as well. Duplicates stay.
    std::erase(pictures, picture());
    return pictures;
}

void upper_case_texts(level_& level, yeh_form yeh) {
    const auto convert = [yeh](std::string& text) {
        // Solutions and offered parts go through the same conversion, so texts that were equal
        // before it still match afterwards.
        text = to_upper(yeh == yeh_form::farsi ? with_farsi_yeh(text) : text);
    };
    const auto convert_parts = [&](std::vector<level_part>& parts) {
        for (auto& part : parts) convert(part.word_part);
    };
    convert(level.subject);
    convert_parts(level.correct_word_equation);
    convert_parts(level.parts_for_word_equaition);
    for (auto& equation : level.correct_word_equations) convert_parts(equation.correct_word_equation);
    for (auto& entry : level.word_image_parts_) {
        convert(entry.word);
        for (auto& text : entry.word_parts) convert(text);
    }
}

}  // namespace we
