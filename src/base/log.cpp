#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <utility>

namespace we {
namespace {

struct log_state {
    log_state() { logger.set_level(spdlog::level::warn); }
    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    log_capture* capture = nullptr;
    fault_handler on_fault = nullptr;
};

log_state& state() {
    static log_state the_state;
    return the_state;
}

spdlog::level::level_enum to_spdlog(log_level level) {
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return levels[static_cast<int>(level)];
}

}  // namespace

void write_log(log_level level, const std::string& line) {
    if (auto* capture = state().capture) {
        capture->lines.push_back(line);
        if (level != log_level::info) capture->problems.push_back(line);
    } else {
        state().logger.log(to_spdlog(level), line);
    }
}

void report_fault(const std::string& line) {
    write_log(log_level::error, line);
    if (state().on_fault) state().on_fault(line);
}

fault_handler on_fault(fault_handler handler) {
    return std::exchange(state().on_fault, handler);
}

void set_log_level(log_level level) {
    state().logger.set_level(to_spdlog(level));
}

log_capture::log_capture() : outer_(std::exchange(state().capture, this)) {}

log_capture::~log_capture() {
    state().capture = outer_;
}

}  // namespace we
