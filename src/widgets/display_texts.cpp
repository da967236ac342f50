/*
 * Turns stored texts into label texts in the order in which they are drawn.
 */
#include "widgets/display_texts.h"

#include "platform/rtl_text.h"
#include "services/game_language.h"

namespace we {

std::string convert_to_correct_letters_(std::string_view text) {
    return to_display_order(to_upper(with_farsi_yeh(text)));
}

std::string title_of(std::string_view name) {
    // The lines are joined before the letters are reordered, so the order is worked out for the
    // single line shown.
    return convert_to_correct_letters_(on_one_line(name));
}

std::string numbered(std::string_view word, std::string_view number, bool right_to_left) {
    return fill_in(right_to_left ? "{1} {0}" : "{0} {1}", {word, number});
}

std::string level_title(const game_language& language, int number) {
    return numbered(language.text().word_for_level, language.number(number), language.rtl());
}

}  // namespace we
