/*
 * Prints a benchmark's headings and figures as aligned lines on stdout, and picks the percentile
 * of a set of samples.
 */
#include "report.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace we::bench {

void print_heading(std::string_view text) {
    fmt::print("\n{}\n", text);
}

void print_figure(std::string_view name, double value, std::string_view unit, std::optional<double> goal) {
    fmt::print("  {:<68}{:>7.1f} {:<6}", name, value, unit);
    if (goal) fmt::print(" goal {:>5.1f}  {}", *goal, value <= *goal ? "met" : "MISSED");
    fmt::print("\n");
    std::fflush(stdout);
}

double percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) throw std::runtime_error("nothing was measured");
    std::ranges::sort(samples);
    // Nearest rank: for 95 percent of 10 samples, ceil(9.5) is 10, so index 9, the largest.
    // `percent` must be above 0 and at most 100 to stay in range.
    return samples[static_cast<std::size_t>(std::ceil(percent * static_cast<double>(samples.size()) / 100)) - 1];
}

}  // namespace we::bench
