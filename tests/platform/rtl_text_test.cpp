#include "platform/rtl_text.h"

#include <gtest/gtest.h>

namespace we {

TEST(rtl_text, converts_reading_order_to_display_order) {
    const std::string flower = "\uFEDE\uFB94";  // گل, joined and reversed
    const std::string water = "\uFE8F\uFE81";   // آب
    const std::pair<std::string, std::string> cases[] = {
        {"Level 12 (<color=#FF0000>{0})", "Level 12 (<color=#FF0000>{0})"},
        {"گل آب\nآب\nSUN 1", water + " " + flower + "\n" + water + "\nSUN 1"},
        {"گل 12", "\u06F1\u06F2 " + flower},
        {"گل MP3", "MP3 " + flower},
        {"(گل) آب!", "!" + water + " (" + flower + ")"},
        {"گل\u200cآب!", "!" + water + "\u200c" + flower},  // a compound keeps its non-joiner, in place
        {"گل «{1}»", "«{1}» " + flower},
        {"گل {0} <sprite index=3> آب {1}", "{1} " + water + " <sprite index=3> {0} " + flower},
        {"<color=#00FF00>گل</color> آب", water + " <color=#00FF00>" + flower + "</color>"},
        {"<color=#00FF00>گل\nآب", "<color=#00FF00>" + flower + "</color>\n<color=#00FF00>" + water + "</color>"},
    };
    for (const auto& [read, shown] : cases) EXPECT_EQ(to_display_order(read), shown) << read;
}

TEST(rtl_text, joins_reversed_letters_and_leaves_joined_ones) {
    EXPECT_EQ(with_joined_letters("لگ"), "\uFEDE\uFB94");
    const auto shown = to_display_order("سلام، بازی\u200Cهای پیچیده ژاله کلاه بالا");
    EXPECT_EQ(with_joined_letters(shown), shown);
}

}  // namespace we
