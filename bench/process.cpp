/*
 * Takes its figures from Linux and the allocator: processor clocks for time, `/proc` status files
 * for memory and wake-ups, `mallinfo2` for the caller's own heap. It also starts and ends the
 * program to be measured, whose figures must be read while its `child_process` lives.
 */
#include "process.h"

#include <fmt/core.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace we::bench {
namespace {

// A file that does not open yields no lines, so it ends in the same exception as a missing field.
// The field must begin the line, which keeps "voluntary_ctxt_switches:" from matching the
// nonvoluntary count.
double status_field(const std::string& file, std::string_view field) {
    std::ifstream status(file);
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size()));
    }
    throw std::runtime_error("the process has ended");
}

double status_in_mib(pid_t process, std::string_view field) {
    // The kernel gives these fields in kB: "2048 kB" is read as 2048 and becomes 2 MiB.
    return status_field(fmt::format("/proc/{}/status", process), field) / 1024;
}

}  // namespace

milliseconds processor_time(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the process has ended");
    }
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

milliseconds thread_processor_time() {
    timespec used{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used) != 0) throw std::runtime_error("the thread has no clock");
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

double resident_mib(pid_t process) {
    return status_in_mib(process, "VmRSS:");
}

double peak_resident_mib(pid_t process) {
    return status_in_mib(process, "VmHWM:");
}

wake_ups wake_ups_of(pid_t process) {
    constexpr std::string_view field = "voluntary_ctxt_switches:";
    wake_ups counted;
    for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", process))) {
        const auto count = static_cast<long>(status_field(thread.path() / "status", field));
        counted.all += count;
        // The main thread's id equals the process id.
        if (thread.path().filename() == std::to_string(process)) counted.main = count;
    }
    return counted;
}

double heap_in_use_mib() {
    const auto held = mallinfo2();
    // Large blocks get mappings of their own, which `uordblks` leaves out and `hblkhd` adds.
    return static_cast<double>(held.uordblks + held.hblkhd) / (1024 * 1024);
}

child_process::child_process(std::vector<std::string> command) {
    std::vector<char*> words;
    for (auto& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    // The first word must be a path, as `PATH` is not searched. The child inherits the environment
    // as it is now, so variables for it are set beforehand.
    if (posix_spawn(&id_, words.front(), nullptr, nullptr, words.data(), environ) != 0) {
        throw std::runtime_error(command.front() + " does not start");
    }
}

child_process::~child_process() {
    kill(id_, SIGTERM);
    // Blocks until the program has ended, and reaps it so that no zombie stays behind.
    waitpid(id_, nullptr, 0);
}

}  // namespace we::bench
