/*
 * Writes the level's number line and its pack name, both in the font that the language sets for
 * them. The shorter show() supplies the language's usual word for a level and leaves the work to
 * the longer one.
 */
#include "games/common/level_titles.h"

#include "services/game_language.h"
#include "widgets/display_texts.h"

namespace we {

void level_titles::show(const game_language& language, bool rtl, int level_number, std::string_view name) const {
    show(language, rtl, language.text().word_for_level, level_number, name);
}

void level_titles::show(const game_language& language, bool rtl, std::string_view word_for_level, int level_number,
                        std::string_view name) const {
    const auto& text = language.text();
    title_level_number.set_font(text.font_of_subject_of_level_and_level_number)
        .set_text(numbered(word_for_level, language.number(level_number), rtl));
    title_pack_name.set_font(text.font_of_subject_of_level_and_level_number).set_text(title_of(name));
}

}  // namespace we
