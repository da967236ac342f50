#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "measurements.h"
#include "process.h"
#include "report.h"
#include "services/game_services.h"
#include "windowed_game.h"

namespace we::bench {
namespace {

constexpr int short_list = 30;
constexpr int long_list = 5000;
constexpr double ratio_goal = 2;
constexpr int openings = 9;
constexpr const char* pack = "diverse";

/// The shipped assets, with the first levels of the master list repeated to that length.
std::filesystem::path assets_with_list_of(int count, const test::temporary_folder& folder) {
    constexpr int different_levels = 10;
    const auto assets = folder.path() / "assets";
    copy(test::shipped_assets(), assets, std::filesystem::copy_options::recursive);
    level_library levels(assets);
    const auto name = [](int number) { return level_asset_name("english", "=", pack, number); };
    for (int number = different_levels + 1; number <= count; ++number) {
        *levels.find_or_create(name(number)) = *levels.load(name(number - different_levels));
    }
    levels.save();
    // The other languages keep their entries: the game refuses a catalogue that leaves one out.
    const auto catalogue = assets / "catalogues" / "master_levels.json";
    auto entries = nlohmann::json::parse(read_file(catalogue));
    for (auto& entry : entries) {
        if (entry.at("language") == "english") entry["levels_count"] = count;
    }
    write_file_atomically(catalogue, entries.dump(2));
    return assets;
}

/// The frames while it watches, in the main thread's processor time, drawing included.
struct frame_costs {
    void operator()(windowed_game& game) {
        game.draw();
        const auto used = thread_processor_time();
        if (watching) {
            slowest = std::max(slowest, used - used_before);
            total += used - used_before;
        }
        used_before = used;
    }

    bool watching = false;
    milliseconds slowest{};
    milliseconds total{};
    milliseconds used_before{};
};

/// The slowest frame from a tap on a pack until its list has slid in. Each opening is the first of a new game, so the
/// levels come from their files, and the player is two thirds of the way down.
void open_list(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const test::temporary_folder folder;
    const auto assets = assets_with_list_of(count, folder);
    for (auto _ : state) {
        new_player player;
        player.options.assets = assets;
        frame_costs watch;
        windowed_game game(player.options, std::ref(watch));
        const int frontier = count * 2 / 3;
        game->services().keys.level_frontier_of(pack).set(frontier);
        game->settle();
        game.press({"modes_button"});

        watch.used_before = thread_processor_time();
        watch.watching = true;
        game.press({"master_levels_button"});
        watch.watching = false;
        if (!game->find(fmt::format("item {}", frontier))) throw std::runtime_error("the list does not open");
        state.SetIterationTime(std::chrono::duration<double>(watch.slowest).count());
        state.counters["total"] += watch.total.count() / openings;
    }
}
BENCHMARK(open_list)
    ->Arg(short_list)
    ->Arg(long_list)
    ->Iterations(openings)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

struct time_collector : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            by_length[std::stoi(run.run_name.args)] = {run.GetAdjustedRealTime(), run.counters.at("total")};
        }
    }

    struct figures {
        double slowest = 0;
        double total = 0;
    };
    std::map<int, figures> by_length;
};

}  // namespace

void measure_lists() {
    time_collector times;
    benchmark::RunSpecifiedBenchmarks(&times, "open_list");
    print_heading(fmt::format(
        "Opening a level list: from the tap until it has slid in, mean processor time of {} openings", openings));
    for (const auto& [count, time] : times.by_length) {
        print_figure(fmt::format("{} levels: the slowest frame", count), time.slowest, "ms", one_frame_ms);
        print_figure("  all the frames together", time.total, "ms");
    }
    const auto& [short_time, long_time] = std::pair(times.by_length.at(short_list), times.by_length.at(long_list));
    print_figure("long to short, all the frames together", long_time.total / short_time.total, "times", ratio_goal);
}

}  // namespace we::bench
