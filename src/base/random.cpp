/*
 * Draws numbers from a 64-bit state that moves on with each draw, so one draw more or less changes
 * all that follow from a seed.
 */
#include "base/random.h"

#include <random>

namespace we {

std::uint64_t random_source::fresh_seed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

int random_source::range(int low, int high) {
    if (high <= low) return low;
    // Widened first, as high - low can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // For range(3, 7) the span is 4, and a draw of 10 gives 3 + 2 = 5.
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

float random_source::fraction() {
    // The top 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(next() >> 40) / (1 << 24);
}

// SplitMix64.
std::uint64_t random_source::next() {
    auto bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

}  // namespace we
