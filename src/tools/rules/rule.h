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

/// Rules in order, of which each may rely on those before it.
class checklist {
public:
    checklist(std::initializer_list<rule> rules) : rules_(rules) {}

    /// The faults of the first rule that finds any.
    faults faults_of(const level_& level) const {
        for (const auto& next : rules_) {
            if (auto found = next.faults_of(level); !found.empty()) return found;
        }
        return {};
    }

private:
    std::vector<rule> rules_;
};

}  // namespace we
