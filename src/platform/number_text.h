#pragma once

#include <array>
#include <string>
#include <string_view>

namespace we {

/// Numbers as a language writes them, from the locale data of ICU: "۲۵٬۸۰۰" in Farsi, "25,800" in English. It takes
/// the locale's digits, grouping separator, decimal sign and group sizes straight from that data, which is all that the
/// numbers shown need of a number format, at a megabyte less of memory.
class number_writer {
public:
    /// An empty or unknown locale writes 0 to 9, grouped by threes with commas.
    explicit number_writer(const std::string& locale);

    std::string number(long long value) const;
    /// A number of tenths with its one decimal place, which is left out when it is 0: 21 is "2.1" and 20 is "2".
    std::string tenths(long long value) const;
    /// Every digit 0 to 9 of a text in the language's digits, the rest as it stands: for dates and times.
    std::string digits(std::string_view text) const;

private:
    std::array<std::string, 10> digits_;
    std::string separator_ = ",";
    std::string decimal_ = ".";
    int group_ = 3;         ///< the digits of the last group
    int other_groups_ = 3;  ///< of each group before it, which differs in some languages
    int least_digits_ = 1;  ///< that the first group must have, or nothing is grouped
};

}  // namespace we
