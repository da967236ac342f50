#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace we {

/// Each stored key with its type and value.
using stored_rows = std::map<std::string, std::string>;

/// Every row of a store.
stored_rows rows_of(const std::filesystem::path& file);

/// What a game left at its data folder, to be compared with another's: the rows of its store, which must be whole;
/// or what stands there in the folder's place.
std::string left_at(const std::filesystem::path& data_dir);

}  // namespace we
