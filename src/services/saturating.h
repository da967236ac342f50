/*
 * Narrows a 64-bit result to int, stopping at the limits instead of wrapping round.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace we {

/// The nearest `int`.
constexpr int saturated(std::int64_t value) {
    using limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, limits::min(), limits::max()));
}

}  // namespace we
