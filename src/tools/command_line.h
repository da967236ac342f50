#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace we {

enum class tool_status { clean = 0, findings = 1, refused = 2 };

/// One run of level-tool: loads, does one operation and saves. `arguments` leaves out the program's name.
tool_status run_level_tool(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors);

}  // namespace we
