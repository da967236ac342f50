/*
 * Collects reported faults in the innermost living `expected_faults`; each one restores the
 * handler and collector that it replaced, so they must end in reverse order.
 */
#include "support/faults.h"

#include <utility>

namespace we::test {
namespace {

expected_faults* current = nullptr;

void keep(const std::string& line) {
    current->lines.push_back(line);
}

}  // namespace

expected_faults::expected_faults() : outer_(on_fault(keep)), outer_faults_(std::exchange(current, this)) {}

expected_faults::~expected_faults() {
    current = outer_faults_;
    on_fault(outer_);
}

}  // namespace we::test
