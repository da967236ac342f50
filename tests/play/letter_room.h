#pragma once

#include <string>

#include "engine/node.h"
#include "platform/text_sizes.h"

namespace we {

/// What is wrong with the room around the letters of a label inside a button: they keep clear of the button's other
/// parts, such as its icon or a «+» beside an amount. Nothing if they do, or if the label is not in a button.
std::string fault_of_room(node label, const text_sizes& sizes);

}  // namespace we
