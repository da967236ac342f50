#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// All of these throw input_error.
namespace we {

std::string read_file(const std::filesystem::path& file);
/// Replaces the file in one step, so a reader sees the old contents or the new and never a part. Creates its folder.
void write_file_atomically(const std::filesystem::path& file, std::string_view contents);
/// The files with that extension at any depth below the folder, sorted; none when there is no such folder.
std::vector<std::filesystem::path> files_below(const std::filesystem::path& folder, std::string_view extension);
/// `folder / name` for a name from a data file; refuses one that would lead out of the folder.
std::filesystem::path path_inside(const std::filesystem::path& folder, std::string_view name);

}  // namespace we
