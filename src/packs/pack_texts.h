#pragma once

#include <string>
#include <string_view>

// Catalogue texts are in reading order; these are ready for a label.
namespace we {

/// As written, or with the letters of a right-to-left language put right.
std::string item_label(std::string_view name, bool right_to_left);
/// In capitals, on one line, and cut to fit an item.
std::string shortened_clue(std::string_view clue);

}  // namespace we
