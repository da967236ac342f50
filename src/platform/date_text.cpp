#include "platform/date_text.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

namespace we {

std::string written_date(date_time day, const std::string& locale, const std::string& calendar) {
    // Noon of that day in one time zone, which the format then reads in the same zone.
    const icu::TimeZone& zone = *icu::TimeZone::getGMT();
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> gregorian(
        icu::Calendar::createInstance(zone, icu::Locale("und@calendar=gregorian"), status));
    if (U_FAILURE(status)) return date_key(day);
    gregorian->set(day.year, day.month - 1, day.day, 12, 0, 0);
    const UDate moment = gregorian->getTime(status);

    const icu::Locale written((locale + "@calendar=" + calendar).c_str());
    const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kLong, written));
    if (U_FAILURE(status) || !format || format->getCalendar()->getType() != calendar) return date_key(day);
    format->setTimeZone(zone);
    icu::UnicodeString text;
    format->format(moment, text);
    // Direction marks are for a renderer that orders text itself; the labels get it in display order.
    for (const char16_t mark : {u'\u200E', u'\u200F', u'\u061C'})
        text.findAndReplace(icu::UnicodeString(mark), icu::UnicodeString());
    std::string result;
    return text.toUTF8String(result);
}

}  // namespace we
