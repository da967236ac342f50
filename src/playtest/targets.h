#pragma once

#include <string_view>
#include <vector>

#include "engine/node.h"

namespace we {

/// The shown objects at and below `root`, in drawing order.
std::vector<node> shown_objects(node root);
/// Its own opacity times that of all its parents.
float seen_opacity(node object);
bool fits_target(node object, std::string_view target);
/// Whether a tap at the object's centre runs its handler, or that of a button around or inside it.
bool takes_tap(node root, node object);

}  // namespace we
