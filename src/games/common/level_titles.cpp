#include "games/common/level_titles.h"

#include "platform/rtl_text.h"
#include "services/game_language.h"

namespace we {

void level_titles::show(const game_language& language, bool rtl, int level_number, std::string_view name) const {
    const auto& text = language.text();
    title_level_number.set_font(text.font_of_subject_of_level_and_level_number)
        .set_text(fill_in(rtl ? "{1} {0}" : "{0} {1}", {text.word_for_level, level_number}));
    title_pack_name.set_font(text.font_of_subject_of_level_and_level_number)
        .set_text(to_display_order(to_upper(on_one_line(name))));
}

}  // namespace we
