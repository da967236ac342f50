#pragma once

#include <unicode/uversion.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

U_NAMESPACE_BEGIN
class NumberFormat;
U_NAMESPACE_END

namespace we {

/// Numbers as a language writes them, from the locale data of ICU: "۴۶" in Farsi, "46" in English.
class number_writer {
public:
    /// An empty or unknown locale writes 0 to 9.
    explicit number_writer(const std::string& locale);
    ~number_writer();
    number_writer(number_writer&&) noexcept;
    number_writer& operator=(number_writer&&) noexcept;

    /// Without grouping, like the counters have always been.
    std::string number(long long value) const;
    /// Every digit 0 to 9 of a text in the language's digits, the rest as it stands: for dates and times.
    std::string digits(std::string_view text) const;

private:
    std::unique_ptr<icu::NumberFormat> format_;
    std::array<std::string, 10> digits_;
};

}  // namespace we
