#pragma once

#include <string>
#include <string_view>

namespace we {

class driver;

/// Carries out one line such as "tap play_button" and answers with one line of JSON: {"ok":true, ...} or
/// {"ok":false,"error":"..."}.
std::string run_command(driver& game, std::string_view line);

}  // namespace we
