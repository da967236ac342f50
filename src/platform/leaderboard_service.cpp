#include "platform/leaderboard_service.h"

#include <algorithm>
#include <limits>

#include "base/files.h"
#include "base/input_error.h"
#include "base/log.h"
#include "content/json_fields.h"

namespace we {

local_leaderboards::local_leaderboards(std::filesystem::path file, const stand_in_sheets& sheets, bool signed_in)
    : file_(std::move(file)), sheets_(sheets), signed_in_(signed_in) {
    std::error_code ignored;
    if (!std::filesystem::exists(file_, ignored)) return;
    try {
        read_json_file(file_, best_scores_);
    } catch (const input_error& failure) {
        // Every list reports its count again when it is shown, so nothing is lost for good.
        log_warning("{}", failure.what());
        best_scores_.clear();
    }
}

void local_leaderboards::report_score(const std::string& board, std::int64_t score) {
    const auto value = static_cast<int>(std::clamp<std::int64_t>(score, 0, std::numeric_limits<int>::max()));
    const auto [best, is_new] = best_scores_.emplace(board, value);
    if (!is_new && best->second >= value) return;
    best->second = value;
    try {
        write_file_atomically(file_, to_readable_text(json(best_scores_)));
    } catch (const input_error& failure) {
        log_warning("{}", failure.what());
    }
}

void local_leaderboards::show_leaderboards() {
    if (!sheets_.show_scores) return;
    std::vector<board_score> rows;
    for (const auto& [name, score] : best_scores_) rows.push_back({name, score});
    std::ranges::stable_sort(rows, std::greater{}, &board_score::score);
    sheets_.show_scores(rows);
}

}  // namespace we
