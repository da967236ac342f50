#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace we::bench {

using wall_clock = std::chrono::steady_clock;
using milliseconds = std::chrono::duration<double, std::milli>;

/// Of all its threads, in the program and in the kernel.
milliseconds processor_time(pid_t process);
/// Of the calling thread alone, so that a worker's time does not count towards the frames.
milliseconds thread_processor_time();
/// How often its threads have gone to sleep and woken, waiting for something: all of them together, and the main one.
struct wake_ups {
    long all = 0;
    long main = 0;
};
wake_ups wake_ups_of(pid_t process);
/// These count every resident page, those of shared libraries too.
double resident_mib(pid_t process);
double peak_resident_mib(pid_t process);
/// What this process holds from the allocator: unlike the resident size, it does not count freed memory that the
/// allocator keeps.
double heap_in_use_mib();

/// A program that runs while the object lives.
class child_process {
public:
    explicit child_process(std::vector<std::string> command);
    ~child_process();
    child_process(const child_process&) = delete;
    child_process& operator=(const child_process&) = delete;

    pid_t id() const { return id_; }

private:
    pid_t id_ = 0;
};

}  // namespace we::bench
