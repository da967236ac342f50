#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace we::bench {

constexpr double memory_goal_mib = 40;
/// One frame at 60 Hz.
constexpr double one_frame_ms = 1000.0 / 60;

void print_heading(std::string_view text);
/// A figure meets its goal by not exceeding it.
void print_figure(std::string_view name, double value, std::string_view unit, std::optional<double> goal = {});

/// The smallest sample that at least `percent` of them do not exceed. Throws when there are none.
double percentile(std::vector<double> samples, double percent);

}  // namespace we::bench
