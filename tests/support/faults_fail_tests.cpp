#include <gtest/gtest.h>

#include "base/log.h"

// Linked into every suite: a look-up that finds nothing, or a message that nothing answers, fails the test at once.
namespace we {
namespace {

const bool installed = [] {
    on_fault([](const std::string& line) { ADD_FAILURE() << "fault: " << line; });
    return true;
}();

}  // namespace
}  // namespace we
