/*
 * Checks how integers, digits inside a text and counts of tenths are written for a locale. A
 * writer is made from a locale name, and its results are compared with exact UTF-8 strings.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

namespace we {

// An empty or unknown locale name falls back to the form used for English. Within a text only the
// digits are replaced: slashes, spaces and letters stay, and the date gets no grouping.
TEST(number_text, numbers_and_digits_take_the_form_of_the_locale) {
    const struct {
        const char* locale;
        const char* number;
        const char* date;
    } cases[] = {
        {"fa", "\u06F1\u06F2\u066C\u06F0\u06F0\u06F4", "\u06F2\u06F0\u06F2\u06F6/\u06F0\u06F8/\u06F0\u06F1 x"},
        {"en", "12,004", "2026/08/01 x"},
        {"", "12,004", "2026/08/01 x"},
        {"xx-nowhere", "12,004", "2026/08/01 x"},
    };
    for (const auto& [locale, number, date] : cases) {
        const number_writer writer(locale);
        EXPECT_EQ(writer.number(12004), number) << locale;
        EXPECT_EQ(writer.digits("2026/08/01 x"), date) << locale;
    }
}

TEST(number_text, large_numbers_are_grouped_as_the_locale_groups_them) {
    const struct {
        const char* locale;
        long long value;
        const char* shown;
    } cases[] = {
        {"en", 0, "0"},
        {"en", 999, "999"},
        {"en", 1500, "1,500"},
        {"en", 25800, "25,800"},
        {"en", 1234567, "1,234,567"},
        {"en", -15000, "-15,000"},
        {"fa", 800, "\u06F8\u06F0\u06F0"},
        {"fa", 25800, "\u06F2\u06F5\u066C\u06F8\u06F0\u06F0"},
        {"de", 1234567, "1.234.567"},
        {"hi-Latn-IN", 1234567, "12,34,567"},  // groups of two before the last three
        {"es", 1500, "1500"},                  // a group of one digit is not written apart
        {"es", 15000, "15.000"},
    };
    for (const auto& [locale, value, shown] : cases) EXPECT_EQ(number_writer(locale).number(value), shown) << locale;
}

// The value is a whole number of tenths, so 12345 is 1,234.5 and 20 is plain 2. For -5 the whole
// part is nought, which has no sign of its own, yet the minus must still appear.
TEST(number_text, tenths_take_the_decimal_sign_of_the_locale_and_drop_a_tenth_of_nought) {
    const struct {
        const char* locale;
        long long tenths;
        const char* shown;
    } cases[] = {
        {"en", 21, "2.1"},   {"en", 20, "2"},    {"en", 12345, "1,234.5"},
        {"en", -21, "-2.1"}, {"en", -5, "-0.5"}, {"fa", 21, "\u06F2\u066B\u06F1"},
        {"de", 21, "2,1"},
    };
    for (const auto& [locale, tenths, shown] : cases) EXPECT_EQ(number_writer(locale).tenths(tenths), shown) << tenths;
}

}  // namespace we
