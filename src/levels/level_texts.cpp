/*
 * Composes level texts for display; right-to-left languages get the number before the word, and
 * in_capitals changes letters before reordering them.
 */
#include "levels/level_texts.h"

#include "platform/rtl_text.h"
#include "services/game_language.h"

namespace we {

std::string level_title(const game_language& language, int number) {
    return fill_in(language.rtl() ? "{1} {0}" : "{0} {1}", {language.text().word_for_level, number});
}

std::string in_capitals(std::string_view text) {
    return to_display_order(to_upper(with_farsi_yeh(text)));
}

}  // namespace we
