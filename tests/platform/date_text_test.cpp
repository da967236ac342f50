/*
 * Checks written dates against a table: the language and its calendar decide digits, month names
 * and order, and an unknown calendar falls back to plain numbers, as in 2025/3/10.
 */
#include "platform/date_text.h"

#include <gtest/gtest.h>

namespace we {

TEST(date_text, a_day_is_written_in_the_calendar_of_the_language) {
    // One row sets a time, 23:59, which must not push the date into the next day.
    const struct {
        date_time day;
        const char* locale;
        const char* calendar;
        const char* written;
    } cases[] = {
        {{2025, 3, 10}, "fa", "persian", "۲۰ اسفند ۱۴۰۳"},
        {{2025, 3, 21}, "fa", "persian", "۱ فروردین ۱۴۰۴"},  // the new year
        {{2024, 12, 31, 23, 59}, "fa", "persian", "۱۱ دی ۱۴۰۳"},
        {{2025, 3, 10}, "en", "gregorian", "March 10, 2025"},
        {{2024, 2, 29}, "en", "gregorian", "February 29, 2024"},
        {{2025, 3, 10}, "en", "no such calendar", "2025/3/10"},
    };
    for (const auto& [day, locale, calendar, written] : cases) {
        EXPECT_EQ(written_date(day, locale, calendar), written) << locale << " " << calendar;
    }
}

}  // namespace we
