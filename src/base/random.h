#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace we {

/// Uniform random numbers. One seed gives the same draws with every compiler and library, which the standard
/// distributions do not promise and the shipped levels rely on.
class random_source {
public:
    explicit random_source(std::uint64_t seed) : state_(seed) {}
    static std::uint64_t fresh_seed();

    /// From `low` up to but not including `high`; `low` when that range is empty.
    int range(int low, int high);
    /// From 0 up to but not including 1.
    float fraction();

    /// One element of a list that is not empty.
    auto& pick(auto& list) { return list[range(0, static_cast<int>(std::size(list)))]; }

    void shuffle(auto& list) {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
            std::swap(list[count - 1], list[range(0, count)]);
        }
    }

private:
    std::uint64_t next();
    std::uint64_t state_;
};

}  // namespace we
