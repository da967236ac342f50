#pragma once

#include <string>
#include <vector>

#include "base/log.h"

namespace we::test {

/// Keeps the faults reported while it lives, which then do not fail the test.
class expected_faults {
public:
    expected_faults();
    ~expected_faults();
    expected_faults(const expected_faults&) = delete;
    expected_faults& operator=(const expected_faults&) = delete;

    std::vector<std::string> lines;

private:
    fault_handler outer_;
    expected_faults* outer_faults_;
};

}  // namespace we::test
