#pragma once

#include <filesystem>
#include <vector>

namespace we {

/// Every place that a folder's path passes through on its way to the folder, the folder itself last: where the path,
/// or a folder along it, is a link, the path as written there and then where the link leads. A link is followed even
/// where it leads nowhere, so a folder keeps its places once it is deleted, and `.`, `..` and doubled or trailing
/// slashes name the place that they lead to. Empty for an empty path.
std::vector<std::filesystem::path> places_of(const std::filesystem::path& folder);

}  // namespace we
