#include "platform/number_text.h"

#include <unicode/numfmt.h>
#include <unicode/unistr.h>

namespace we {

number_writer::number_writer(const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    format_.reset(icu::NumberFormat::createInstance(icu::Locale(locale.c_str()), status));
    if (U_FAILURE(status)) format_.reset(icu::NumberFormat::createInstance(icu::Locale::getRoot(), status));
    if (format_) format_->setGroupingUsed(false);
    for (int digit = 0; digit < 10; ++digit) digits_[digit] = number(digit);
}

number_writer::~number_writer() = default;
number_writer::number_writer(number_writer&&) noexcept = default;
number_writer& number_writer::operator=(number_writer&&) noexcept = default;

std::string number_writer::number(long long value) const {
    if (!format_) return std::to_string(value);
    icu::UnicodeString text;
    format_->format(static_cast<int64_t>(value), text);
    std::string result;
    return text.toUTF8String(result);
}

std::string number_writer::digits(std::string_view text) const {
    std::string result;
    for (const char letter : text) {
        if (letter >= '0' && letter <= '9') {
            result += digits_[letter - '0'];
        } else {
            result += letter;
        }
    }
    return result;
}

}  // namespace we
