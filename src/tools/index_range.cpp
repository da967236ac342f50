/*
 * Turns a range with signed ends into list positions, either clipped to the list or refused whole.
 */
#include "tools/index_range.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/input_error.h"

namespace we {

std::vector<int> index_range::positions_in(std::size_t size) const {
    std::vector<int> positions;
    const auto end = std::min(last + 1, static_cast<long long>(size));
    // For 0 to 5 in a list of 3, this gives 0, 1 and 2.
    for (auto position = std::max(first, 0LL); position < end; ++position) {
        positions.push_back(static_cast<int>(position));
    }
    return positions;
}

index_range index_range::required_in(std::size_t size) const {
    // An empty range, such as 0 to -1, passes for any list.
    if (first <= last && (first < 0 || last >= static_cast<long long>(size))) {
        throw input_error(fmt::format("the range reaches outside the list, which has {} entries", size));
    }
    return *this;
}

}  // namespace we
