#pragma once

#include <filesystem>
#include <string_view>

namespace we::test {

std::filesystem::path source_folder();
std::filesystem::path shipped_assets();
/// Where the programs of this build are.
std::filesystem::path build_folder();

/// A new empty folder that is removed with the object.
class temporary_folder {
public:
    temporary_folder();
    ~temporary_folder();
    temporary_folder(const temporary_folder&) = delete;
    temporary_folder& operator=(const temporary_folder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Writes a file inside, with any folders on its way, and returns its full path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view contents) const;

private:
    std::filesystem::path path_;
};

}  // namespace we::test
