#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>

#include "process.h"

namespace we::bench {

/// Whether a thread of the sound's lives in that process, as it does while its sound device is open: any thread that is
/// none of the game's own.
bool sound_device_open(pid_t process);
/// When the game's sound device closed, if it did within that time.
std::optional<wall_clock::time_point> await_sound_device_closed(pid_t process, milliseconds patience);

/// The file that SDL's disk driver plays to, each time it opens anew.
class played_file {
public:
    explicit played_file(std::filesystem::path file) : file_(std::move(file)) {}

    /// Once the device is closed, so that the next sound is all the file holds.
    void forget() const;
    /// When the first sample that is not silent was written, if it was within that time.
    std::optional<wall_clock::time_point> await_sound(milliseconds patience) const;

private:
    std::filesystem::path file_;
};

}  // namespace we::bench
