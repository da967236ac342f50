#include "sound_device.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/threads.h"

namespace we::bench {
namespace {

/// Short beside a frame, and long beside a read of the process's few threads or a few buffers of samples.
constexpr std::chrono::microseconds poll_time{200};

}  // namespace

bool sound_device_open(pid_t process) {
    // The mixing thread, and the device watch of a driver, whatever the driver calls them.
    return !test::foreign_threads(process).empty();
}

std::optional<wall_clock::time_point> await_sound_device_closed(pid_t process, milliseconds patience) {
    const auto deadline = wall_clock::now() + patience;
    while (sound_device_open(process)) {
        if (wall_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(poll_time);
    }
    return wall_clock::now();
}

void played_file::forget() const {
    std::filesystem::remove(file_);
}

std::optional<wall_clock::time_point> played_file::await_sound(milliseconds patience) const {
    const auto deadline = wall_clock::now() + patience;
    std::vector<char> samples(64 * 1024);
    for (std::streamoff read = 0; wall_clock::now() < deadline; std::this_thread::sleep_for(poll_time)) {
        std::ifstream file(file_, std::ios::binary);
        if (!file.seekg(read)) continue;
        file.read(samples.data(), static_cast<std::streamsize>(samples.size()));
        const auto got = file.gcount();
        if (std::any_of(samples.begin(), samples.begin() + got, [](char sample) { return sample != 0; })) {
            return wall_clock::now();
        }
        read += got;
    }
    return std::nullopt;
}

}  // namespace we::bench
