#include "content/level.h"

#include "base/text.h"

namespace we {

void upper_case_texts(level_& level, yeh_form yeh) {
    const auto convert = [yeh](std::string& text) {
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
