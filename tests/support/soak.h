#pragma once

#include <cstdint>

// The random tests take their size from SOAK_PERCENT, which is 1 unless set and 100 in `make soak`, and their first
// seed from SOAK_SEED.
namespace we::test {

/// How many of the rounds of a full soak are to be run; at least one.
int soak_rounds(int in_full);
/// A seed for each round of each part of a test.
std::uint64_t soak_seed(int part, int round = 0);

}  // namespace we::test
