#include "platform/rtl_text.h"
#include "play_test.h"

namespace we {
namespace {

using shown_answers = play_test;

// A two-word answer is read with its blank, and a Farsi compound with its non-joiner, wherever the game writes it.
TEST_F(shown_answers, keep_their_blanks_and_non_joiners) {
    const struct {
        std::string_view language, screen, level, shown_as;
    } cases[] = {
        {"english", "bonus_game", "english = bonus__ 5", "ICE CREAM!"},
        {"farsi", "bonus_game", "farsi = bonus__ 16", "رنگین\u200cکمان!"},
        {"farsi", "bonus_game", "farsi = bonus__ 19", "پیچ\u200cگوشتی!"},
        {"farsi", "pro_game", "farsi = pro 3", "سیب + زمین + ی = سیب\u200cزمینی!"},
        {"farsi", "pro_game", "farsi = icon_eq 3", "کیف + پول = کیف پول!"},
    };
    for (const auto& [language, screen, level, shown_as] : cases) {
        start_in(language);
        game->open(screen, level);
        game->settle();
        game->solve();
        EXPECT_EQ(text("answer/equation text"), to_display_order(std::string(shown_as))) << level;
    }
}

}  // namespace
}  // namespace we
