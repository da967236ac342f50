/*
 * Keeps the highest value reported under each name in a JSON file, and hands the rows to the
 * sheets that show them. Scores and achievements go through two `best_values` with a file each.
 * The file is read once, at construction; after that the values in memory lead, and the file
 * follows each improvement.
 */
#include "platform/leaderboard_service.h"

#include <algorithm>
#include <limits>

#include "base/files.h"
#include "base/input_error.h"
#include "base/log.h"
#include "content/json_fields.h"

namespace we {

best_values::best_values(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ignored;
    if (!std::filesystem::exists(file_, ignored)) return;
    try {
        read_json_file(file_, values_);
    } catch (const input_error& failure) {
        // Every list reports its count again when it is shown, so nothing is lost for good.
        log_warning("{}", failure.what());
        // Drops whatever the failed read may have left behind.
        values_.clear();
    }
}

void best_values::report(const std::string& name, std::int64_t value) {
    // Clamped before the cast, which could not hold it otherwise: 3000000000 becomes 2147483647,
    // and -5 becomes 0.
    const auto score = static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
    // An existing entry is left alone by `emplace`, so `best` still has the old value. With 50
    // stored, 40 or 50 ends here and 60 is written; a new name is written even with 0.
    const auto [best, is_new] = values_.emplace(name, score);
    if (!is_new && best->second >= score) return;
    best->second = score;
    try {
        write_file_atomically(file_, to_readable_text(json(values_)));
    } catch (const input_error& failure) {
        // The new best stays in memory, and the next improvement writes all the values again.
        log_warning("{}", failure.what());
    }
}

std::vector<board_score> best_values::rows() const {
    std::vector<board_score> rows;
    for (const auto& [name, score] : values_) rows.push_back({name, score});
    // Highest first; equal scores keep their order in `values_`.
    std::ranges::stable_sort(rows, std::greater{}, &board_score::score);
    return rows;
}

local_leaderboards::local_leaderboards(const std::filesystem::path& data, const stand_in_sheets& sheets, bool signed_in)
    : sheets_(sheets),
      signed_in_(signed_in),
      scores_(data / "leaderboards.json"),
      achievements_(data / "achievements.json") {}

void local_leaderboards::show_leaderboards() {
    if (sheets_.show_scores) sheets_.show_scores(scores_.rows());
}

void local_leaderboards::report_progress(const std::string& achievement, int percentage) {
    if (!achievement.empty()) achievements_.report(achievement, percentage);
}

void local_leaderboards::show_achievements() {
    if (sheets_.show_achievements) sheets_.show_achievements(achievements_.rows());
}

}  // namespace we
