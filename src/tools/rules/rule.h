#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/level.h"

namespace we {

/// One element for each time that a level is to be reported: a further line that explains it, or an empty text.
using faults = std::vector<std::string>;

/// A test of a level. One that answers true or false is a single fault when it does not hold.
class rule {
public:
    template <std::invocable<const level_&> Test>
    rule(Test test)
        : test_([test](const level_& level) {
              if constexpr (std::same_as<decltype(test(level)), bool>) {
                  return faults(test(level) ? 0 : 1);
              } else {
                  return test(level);
              }
          }) {}

    faults faults_of(const level_& level) const { return test_(level); }

private:
    std::function<faults(const level_&)> test_;
};

inline rule only_if(bool wanted, const rule& test) {
    return wanted ? test : rule([](const level_&) { return true; });
}

/// The faults of the first rule that finds any. Each rule may rely on those before it.
inline faults first_faults(const level_& level, std::initializer_list<rule> rules) {
    for (const auto& next : rules) {
        if (auto found = next.faults_of(level); !found.empty()) return found;
    }
    return {};
}

}  // namespace we
