#pragma once

#include <array>
#include <string>
#include <string_view>

namespace we {

/// Numbers in the digits that a language writes them with, from the locale data of ICU: "۴۶" in Farsi, "46" in
/// English. The numbers shown are counts without grouping, so the locale's digits are all that a full number format
/// would add, at a megabyte less of locale data.
class number_writer {
public:
    /// An empty or unknown locale writes 0 to 9.
    explicit number_writer(const std::string& locale);

    std::string number(long long value) const;
    /// Every digit 0 to 9 of a text in the language's digits, the rest as it stands: for dates and times.
    std::string digits(std::string_view text) const;

private:
    std::array<std::string, 10> digits_;
};

}  // namespace we
