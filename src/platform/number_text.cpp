#include "platform/number_text.h"

#include <unicode/numsys.h>
#include <unicode/unistr.h>

#include <memory>

namespace we {

number_writer::number_writer(const std::string& locale) {
    for (int digit = 0; digit < 10; ++digit) digits_[digit] = std::string(1, char('0' + digit));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberingSystem> system(
        icu::NumberingSystem::createInstance(icu::Locale(locale.c_str()), status));
    // An algorithmic system (such as Roman numerals) has no ten digits to take.
    if (U_FAILURE(status) || !system || system->isAlgorithmic() || system->getRadix() != 10) return;
    const icu::UnicodeString description = system->getDescription();
    if (description.countChar32() != 10) return;
    for (int digit = 0, offset = 0; digit < 10; ++digit) {
        const UChar32 letter = description.char32At(offset);
        offset = description.moveIndex32(offset, 1);
        digits_[digit].clear();
        icu::UnicodeString(letter).toUTF8String(digits_[digit]);
    }
}

std::string number_writer::number(long long value) const {
    return digits(std::to_string(value));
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
