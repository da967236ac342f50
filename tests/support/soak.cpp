/*
 * Sizes and seeds the random tests from the environment, read afresh at each call.
 */
#include "support/soak.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace we::test {
namespace {

std::uint64_t number_in_environment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoull(text) : fallback;
}

}  // namespace

int soak_rounds(int in_full) {
    // At 1 percent 250 rounds become 2, and 50 become 0, raised to 1.
    return std::max(1, static_cast<int>(number_in_environment("SOAK_PERCENT", 1) * in_full / 100));
}

std::uint64_t soak_seed(int part, int round) {
    // Seed 1, part 2, round 3 give 102,000,003; seeds stay apart while parts are below 100 and
    // rounds below a million.
    return number_in_environment("SOAK_SEED", 0) * 100'000'000 + part * 1'000'000 + round;
}

}  // namespace we::test
