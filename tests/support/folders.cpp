/*
 * Locates the source, asset and build folders from paths fixed at compile time, and gives tests a
 * scratch folder of their own.
 */
#include "support/folders.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace we::test {

std::filesystem::path source_folder() {
    return SOURCE_FOLDER;
}
std::filesystem::path shipped_assets() {
    return source_folder() / "assets";
}
std::filesystem::path build_folder() {
    return BUILD_FOLDER;
}

temporary_folder::temporary_folder() {
    std::string pattern = std::filesystem::temp_directory_path() / "word-equations-XXXXXX";
    // `mkdtemp` replaces the X's in place, so afterwards `pattern` holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
}

temporary_folder::~temporary_folder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path temporary_folder::write(const std::filesystem::path& name, std::string_view contents) const {
    auto file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the contents are written out
    // before the path is returned.
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

}  // namespace we::test
