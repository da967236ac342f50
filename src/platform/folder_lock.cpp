/*
 * Holds the data folder through an open descriptor on the folder itself, so no lock file is
 * needed. The lock lasts until that descriptor is closed.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace we {

folder_lock::folder_lock(const std::filesystem::path& folder)
    : descriptor_(::open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), folder.string());
    // LOCK_NB fails at once instead of waiting for the other game. No destructor runs after a
    // constructor throws, so the descriptor is closed here.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor_);
        throw data_folder_in_use(folder);
    }
}

bool folder_lock::still_at(const std::filesystem::path& folder) const {
    struct stat held {};
    struct stat named {};
    // Device and inode together identify a folder whatever its path.
    return ::fstat(descriptor_, &held) == 0 && ::stat(folder.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

folder_lock::~folder_lock() {
    ::close(descriptor_);
}

}  // namespace we
