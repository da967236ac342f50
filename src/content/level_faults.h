#pragma once

#include <optional>
#include <string>

#include "content/level.h"
#include "content/picture_table.h"

namespace we {

/// Why a level cannot be shown or played whatever screen opens it: a picture that no table names, or an equation
/// that its offered parts cannot build. Nothing if neither. Cheap enough for every level at every start.
std::optional<std::string> fault_of_level(const level_& level, const picture_table& pictures);

}  // namespace we
