#include "base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "base/input_error.h"

namespace we {
namespace {

namespace fs = std::filesystem;

struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using open_file = std::unique_ptr<std::FILE, file_closer>;

input_error system_failure(const fs::path& file, std::string_view doing) {
    return input_error(file, fmt::format("cannot be {}: {}", doing, std::strerror(errno)));
}

/// What a path leads to that is not a file, in words; empty for a file. A pipe would hold a read up for good.
std::string_view not_a_file(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a file";
}

void expect_a_file(const fs::path& file, mode_t mode) {
    if (const auto what = not_a_file(mode); !what.empty()) {
        throw input_error(file, fmt::format("cannot be read: it is {}, not a file", what));
    }
}

/// Opens only a file: what else stands at the path is refused before it is opened, and again once it is, in case it
/// was put there in between (opened without waiting, which a pipe would do for a writer).
open_file open_to_read(const fs::path& file) {
    struct stat found {};
    if (::stat(file.c_str(), &found) != 0) throw system_failure(file, "read");
    expect_a_file(file, found.st_mode);
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) throw system_failure(file, "read");
    open_file in(::fdopen(descriptor, "rb"));
    if (!in) {
        ::close(descriptor);
        throw system_failure(file, "read");
    }
    if (::fstat(descriptor, &found) != 0) throw system_failure(file, "read");
    expect_a_file(file, found.st_mode);
    return in;
}

fs::path draft_of(const fs::path& file) {
    return fmt::format("{}.{}.draft", file.string(), getpid());
}

bool write_to_disk(const fs::path& file, std::string_view contents) {
    const open_file out(std::fopen(file.c_str(), "wb"));
    return out && std::fwrite(contents.data(), 1, contents.size(), out.get()) == contents.size() &&
           std::fflush(out.get()) == 0 && fsync(fileno(out.get())) == 0;
}

}  // namespace

std::string read_file(const fs::path& file, std::size_t most_bytes) {
    const auto in = open_to_read(file);
    std::string contents;
    char block[16384];
    while (const auto count = std::fread(block, 1, sizeof block, in.get())) {
        if (count > most_bytes - contents.size()) {
            throw input_error(file, fmt::format("cannot be read: it is longer than {} bytes", most_bytes));
        }
        contents.append(block, count);
    }
    if (std::ferror(in.get())) throw system_failure(file, "read");
    return contents;
}

void write_file_atomically(const fs::path& file, std::string_view contents) {
    write_files_atomically({{file, std::string(contents)}});
}

void write_files_atomically(const file_contents& files) {
    std::error_code ignored;
    const auto give_up = [&](const fs::path& failed) {
        const auto failure = system_failure(failed, "written");
        for (const auto& [file, contents] : files) fs::remove(draft_of(file), ignored);
        throw failure;
    };
    for (const auto& [file, contents] : files) {
        fs::create_directories(file.parent_path(), ignored);
        if (!write_to_disk(draft_of(file), contents)) give_up(file);
    }
    for (const auto& [file, contents] : files) {
        if (std::rename(draft_of(file).c_str(), file.c_str()) != 0) give_up(file);
    }
}

std::vector<fs::path> files_below(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code no_folder;
    for (const auto& entry : fs::recursive_directory_iterator(folder, no_folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

fs::path path_inside(const fs::path& folder, std::string_view name) {
    const auto relative = fs::path(name).lexically_normal();
    if (relative.empty() || relative.has_root_path() || *relative.begin() == ".." || name.find('\0') != name.npos) {
        throw input_error(fmt::format("\"{}\" is not a file inside {}", name, folder.string()));
    }
    return folder / relative;
}

fs::path default_assets_folder() {
    std::error_code ignored;
    const auto program_folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const auto installed = (program_folder / "../share/word-equations").lexically_normal();
    // Only a build folder, which CMake marks with its cache, takes the checkout's assets: an installed game that looked
    // beside itself could run on whatever folder of that name lies there.
    if (!fs::exists(program_folder / "CMakeCache.txt", ignored)) return installed;
    for (const char* way : {"../assets", "../../assets"}) {
        const auto folder = (program_folder / way).lexically_normal();
        if (fs::exists(folder / "settings.json", ignored)) return folder;
    }
    return installed;
}

}  // namespace we
