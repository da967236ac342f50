#pragma once

#include <string>
#include <string_view>

namespace we {

class game_language;

/// "LEVEL 3", in display order.
std::string level_title(const game_language& language, int number);
/// A subject, clue or name in capitals and in display order.
std::string in_capitals(std::string_view text);

}  // namespace we
