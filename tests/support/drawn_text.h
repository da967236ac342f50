#pragma once

#include <string>

namespace we::test {

/// What is wrong with a label's text as the label draws it; nothing if it is fine. A mark must hang over its own
/// letter, and a right-to-left language has a question mark of its own: a Latin one reads backwards beside its words.
std::string fault_of_drawn_text(const std::string& text, bool right_to_left);

}  // namespace we::test
