#include <fmt/core.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "measurements.h"
#include "support/environment.h"

namespace {

using namespace we::bench;

struct measurement {
    std::string_view name;
    void (*run)();
};

// Memory comes first, because it reads the peak of this very process.
constexpr measurement measurements[] = {
    {"memory", measure_memory},       {"start", measure_start},   {"play", measure_real_play},
    {"level", measure_level_at_rest}, {"frames", measure_frames}, {"whole", measure_whole_frames},
    {"lists", measure_lists},         {"sound", measure_sound},
};

/// The window opens inside it, less a margin and the room for a title bar, at 450 by 975.
constexpr const char* desktop_size = "1200x1033";

}  // namespace

/// Runs the measurements named on the command line, or all of them.
int main(int count, char** words) {
    const std::vector<std::string_view> wanted(words + 1, words + count);
    try {
        for (const auto name : wanted) {
            if (std::ranges::count(measurements, name, &measurement::name) > 0) continue;
            fmt::print(stderr, "There is no measurement \"{}\". There are:\n", name);
            for (const auto& each : measurements) fmt::print(stderr, "  {}\n", each.name);
            return 2;
        }
        const we::test::virtual_display display(desktop_size);
        const we::test::scoped_variable silence("SDL_AUDIODRIVER", "dummy");
        for (const auto& [name, run] : measurements) {
            if (wanted.empty() || std::ranges::count(wanted, name) > 0) run();
        }
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "The measurement failed: {}\n", failure.what());
        return 1;
    }
}
