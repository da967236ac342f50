#pragma once

#include <cstddef>
#include <vector>

namespace we {

/// Positions in a list, from 0, both ends included. Wider than the settings, so that no end can overflow.
struct index_range {
    long long first = 0;
    long long last = -1;

    static index_range end_excluded(int start, int end) { return {start, end - 1LL}; }
    static index_range end_included(int start, int end) { return {start, end}; }
    static index_range counted_from_one(int first, int last) { return {first - 1LL, last - 1LL}; }
    static index_range whole(const auto& list) { return {0, std::ssize(list) - 1}; }

    /// Those of its positions that a list of that size has.
    std::vector<int> positions_in(std::size_t size) const;
    /// The range itself, or a refusal when it reaches outside a list of that size.
    index_range required_in(std::size_t size) const;
};

}  // namespace we
