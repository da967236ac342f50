#pragma once

#include <string>

#include "base/date.h"

namespace we {

/// A day of the Gregorian calendar as a language writes it in its own calendar, from the locale data of ICU: with
/// "fa" and "persian" the 10th of March 2025 is "۲۰ اسفند ۱۴۰۳", with "en" and "gregorian" "March 10, 2025". The
/// text is in reading order. A calendar or locale that ICU does not know gives year/month/day.
std::string written_date(date_time day, const std::string& locale, const std::string& calendar);

}  // namespace we
