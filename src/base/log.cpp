/*
 * Sends a line to the newest log_capture if there is one, else to standard error, and hands faults
 * on to a handler as well. All of this goes through one shared state under one mutex. Captures
 * nest: each remembers the one it replaced and puts it back, so they must end in the reverse order
 * of their making.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <utility>

namespace we {
namespace {

/// Any thread may log; one lock keeps the lines whole and the capture's lists sound.
struct log_state {
    log_state() { logger.set_level(spdlog::level::warn); }
    std::mutex mutex;
    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    log_capture* capture = nullptr;
    fault_handler on_fault = nullptr;
};

log_state& state() {
    // Built at first use, so even code that runs before main can log.
    static log_state the_state;
    return the_state;
}

spdlog::level::level_enum to_spdlog(log_level level) {
    // Indexed by log_level, so the order must follow that enum.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return levels[static_cast<int>(level)];
}

}  // namespace

void write_log(log_level level, const std::string& line) {
    auto& kept = state();
    const std::scoped_lock lock(kept.mutex);
    if (auto* capture = kept.capture) {
        capture->lines.push_back(line);
        if (level != log_level::info) capture->problems.push_back(line);
    } else {
        kept.logger.log(to_spdlog(level), line);
    }
}

void report_fault(const std::string& line) {
    write_log(log_level::error, line);
    fault_handler handler = nullptr;
    {
        const std::scoped_lock lock(state().mutex);
        // Copied under the lock and called after its release: the mutex is not recursive, so a
        // handler that logs would otherwise lock it twice.
        handler = state().on_fault;
    }
    if (handler) handler(line);
}

fault_handler on_fault(fault_handler handler) {
    const std::scoped_lock lock(state().mutex);
    return std::exchange(state().on_fault, handler);
}

void set_log_level(log_level level) {
    const std::scoped_lock lock(state().mutex);
    state().logger.set_level(to_spdlog(level));
}

bool once_only::first(const std::string& name) {
    const std::scoped_lock lock(mutex_);
    return seen_.insert(name).second;
}

log_capture::log_capture() {
    const std::scoped_lock lock(state().mutex);
    outer_ = std::exchange(state().capture, this);
}

log_capture::~log_capture() {
    const std::scoped_lock lock(state().mutex);
    state().capture = outer_;
}

}  // namespace we
