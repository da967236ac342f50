/*
 * Writes numbers in a locale's own way, from pieces read out of ICU's resource bundles. The
 * constructor does the reading, from the locale through its parents to the root, and a default
 * stays wherever nothing is found. The const methods then only join strings: tenths goes through
 * number, which cuts the plain text into groups and passes each through digits.
 */
#include "platform/number_text.h"

#include <unicode/numsys.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>
#include <unicode/ures.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace we {
namespace {

using bundle = std::unique_ptr<UResourceBundle, decltype(&ures_close)>;

/// The text at that path of that locale's own data, or nothing.
std::optional<icu::UnicodeString> own_text(const char* locale, std::initializer_list<const char*> path) {
    // ures_openDirect does not fall back to parent locales, which is why locale_text can walk them
    // itself.
    UErrorCode status = U_ZERO_ERROR;
    bundle at(ures_openDirect(nullptr, locale, &status), &ures_close);
    for (const char* key : path) {
        if (U_FAILURE(status)) return std::nullopt;
        // The child is opened from the parent before reset closes the parent.
        at.reset(ures_getByKey(at.get(), key, nullptr, &status));
    }
    // An ICU call given a failed status does nothing, so the check below also covers the last key
    // of the path.
    int length = 0;
    const UChar* text = ures_getString(at.get(), &length, &status);
    if (U_FAILURE(status)) return std::nullopt;
    return icu::UnicodeString(text, length);
}

/// The same from the locale or the first of its parents that has it, down to the root.
std::optional<icu::UnicodeString> locale_text(const std::string& locale, std::initializer_list<const char*> path) {
    std::string name = icu::Locale(locale.c_str()).getName();
    for (;;) {
        // The parent of "fa_IR" is "fa", and that of "fa" is empty, which stands for the root; the
        // loop ends there.
        if (name.empty()) name = "root";
        if (auto text = own_text(name.c_str(), path)) return text;
        if (name == "root") return std::nullopt;
        std::array<char, ULOC_FULLNAME_CAPACITY> parent{};
        UErrorCode status = U_ZERO_ERROR;
        uloc_getParent(name.c_str(), parent.data(), static_cast<int>(parent.size()), &status);
        name = U_SUCCESS(status) ? parent.data() : "";
    }
}

/// Symbols and patterns of a numbering system other than the Latin one may be left to the Latin ones.
std::optional<icu::UnicodeString> number_text(const std::string& locale, const std::string& system, const char* group,
                                              const char* key) {
    if (auto text = locale_text(locale, {"NumberElements", system.c_str(), group, key})) return text;
    return locale_text(locale, {"NumberElements", "latn", group, key});
}

/// The sizes of the last group and of those before it, in a pattern such as "#,##,##0.###".
std::pair<int, int> group_sizes(const icu::UnicodeString& pattern) {
    std::vector<int> groups{0};
    // Stops at the decimal point or at the pattern for negative numbers. "#,##,##0.###" counts 1,
    // 2 and 3 and gives {3, 2}; in "#,##0" the first count is only a placeholder, so the last size
    // serves for both.
    for (int index = 0; index < pattern.length() && pattern[index] != u'.' && pattern[index] != u';'; ++index) {
        if (pattern[index] == u',') groups.push_back(0);
        if (pattern[index] == u'#' || (pattern[index] >= u'0' && pattern[index] <= u'9')) ++groups.back();
    }
    if (groups.size() < 2) return {0, 0};
    const int last = groups.back();
    return {last, groups.size() > 2 ? groups[groups.size() - 2] : last};
}

}  // namespace

number_writer::number_writer(const std::string& locale) {
    // Set first, so that each early return below leaves 0 to 9.
    for (int digit = 0; digit < 10; ++digit) digits_[digit] = std::string(1, char('0' + digit));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberingSystem> system(
        icu::NumberingSystem::createInstance(icu::Locale(locale.c_str()), status));
    // An algorithmic system (such as Roman numerals) has no ten digits to take.
    if (U_FAILURE(status) || !system || system->isAlgorithmic() || system->getRadix() != 10) return;
    const icu::UnicodeString description = system->getDescription();
    // Counted and stepped through by code point, as some digits take two UTF-16 units.
    if (description.countChar32() != 10) return;
    for (int digit = 0, offset = 0; digit < 10; ++digit) {
        const UChar32 letter = description.char32At(offset);
        offset = description.moveIndex32(offset, 1);
        digits_[digit].clear();
        icu::UnicodeString(letter).toUTF8String(digits_[digit]);
    }

    const std::string name = system->getName();
    if (const auto separator = number_text(locale, name, "symbols", "group")) {
        separator_.clear();
        separator->toUTF8String(separator_);
    }
    if (const auto decimal = number_text(locale, name, "symbols", "decimal")) {
        decimal_.clear();
        decimal->toUTF8String(decimal_);
    }
    if (const auto pattern = number_text(locale, name, "patterns", "decimalFormat")) {
        std::tie(group_, other_groups_) = group_sizes(*pattern);
        // A size of 0 here with a last group above 0 would keep the loop in number from ever
        // advancing.
        if (other_groups_ <= 0) other_groups_ = group_;
    }
    if (const auto least = locale_text(locale, {"NumberElements", "minimumGroupingDigits"})) {
        std::string digits;
        least->toUTF8String(digits);
        // atoi gives 0 for text that is no number. With 2 here and groups of three, 1234 stays
        // whole and 12345 is grouped.
        least_digits_ = std::max(1, std::atoi(digits.c_str()));
    }
}

std::string number_writer::number(long long value) const {
    const std::string plain = std::to_string(value);
    const bool negative = value < 0;
    // The sign is cut off the text instead of negating the value, so the lowest long long works
    // too.
    const std::string_view whole = std::string_view(plain).substr(negative ? 1 : 0);

    // Groups from the right: the last of `group_` digits, each before it of `other_groups_`.
    std::vector<std::string_view> groups;
    std::size_t end = whole.size();
    const bool grouped =
        group_ > 0 && whole.size() >= static_cast<std::size_t>(group_) + static_cast<std::size_t>(least_digits_);
    // With sizes 3 and 2, 1234567 gives up 567, then 34, and leaves 12. The strict comparison
    // keeps at least one digit for the front.
    for (std::size_t size = group_; grouped && end > size; size = other_groups_) {
        groups.insert(groups.begin(), whole.substr(end - size, size));
        end -= size;
    }
    groups.insert(groups.begin(), whole.substr(0, end));

    std::string result = negative ? "-" : "";
    for (std::size_t index = 0; index < groups.size(); ++index) {
        if (index > 0) result += separator_;
        result += digits(groups[index]);
    }
    return result;
}

std::string number_writer::tenths(long long value) const {
    const long long tenth = value % 10;
    if (tenth == 0) return number(value / 10);
    // -0.5 has no whole part to carry the sign.
    const std::string whole = value < 0 && value > -10 ? "-" + number(0) : number(value / 10);
    return whole + decimal_ + digits_[tenth < 0 ? -tenth : tenth];
}

std::string number_writer::digits(std::string_view text) const {
    std::string result;
    // Bytes of a multi-byte UTF-8 letter lie outside '0' to '9', so they pass through unchanged.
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
