#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// All of these throw input_error, but for default_assets_folder, which does not throw.
namespace we {

/// Refuses what is not a file (a folder, a pipe, a device), before opening it, and a file longer than `most_bytes`.
std::string read_file(const std::filesystem::path& file, std::size_t most_bytes = SIZE_MAX);
/// Replaces the file in one step, so a reader sees the old contents or the new and never a part. Creates its folder.
void write_file_atomically(const std::filesystem::path& file, std::string_view contents);
using file_contents = std::map<std::filesystem::path, std::string>;
/// The same for several files. None is replaced until all are on the disk, so one that cannot be written stops all.
void write_files_atomically(const file_contents& files);
/// The files with that extension at any depth below the folder, sorted; none when there is no such folder.
std::vector<std::filesystem::path> files_below(const std::filesystem::path& folder, std::string_view extension);
/// The game's assets: in share/ beside bin/ where it is installed, or, for a program in a build folder, in the checkout
/// above it. Where the build's are not whole, the installed place, so that what is missing is named where it was looked
/// for.
std::filesystem::path default_assets_folder();
/// `folder / name` for a name from a data file; refuses one that would lead out of the folder.
std::filesystem::path path_inside(const std::filesystem::path& folder, std::string_view name);

}  // namespace we
