#include "platform/number_text.h"

#include <gtest/gtest.h>

namespace we {

TEST(number_text, numbers_and_digits_take_the_form_of_the_locale) {
    const struct {
        const char* locale;
        const char* number;
        const char* date;
    } cases[] = {
        {"fa", "\u06F1\u06F2\u06F0\u06F0\u06F4", "\u06F2\u06F0\u06F2\u06F6/\u06F0\u06F8/\u06F0\u06F1 x"},
        {"en", "12004", "2026/08/01 x"},
        {"", "12004", "2026/08/01 x"},
        {"no-such-place", "12004", "2026/08/01 x"},
    };
    for (const auto& [locale, number, date] : cases) {
        const number_writer writer(locale);
        EXPECT_EQ(writer.number(12004), number) << locale;
        EXPECT_EQ(writer.digits("2026/08/01 x"), date) << locale;
    }
}

}  // namespace we
