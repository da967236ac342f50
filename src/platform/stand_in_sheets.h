#pragma once

#include <functional>
#include <string>
#include <vector>

namespace we {

struct board_score {
    std::string board;
    int score = 0;

    bool operator==(const board_score&) const = default;
};

/// What the offline stand-ins put on screen where a real service would show its own. The scene fills these in.
struct stand_in_sheets {
    std::function<void(std::function<void(bool watched_to_the_end)> on_end)> show_advert;
    std::function<void(const std::string& product, std::function<void(bool confirmed)> on_end)> show_purchase;
    std::function<void(const std::vector<board_score>& scores)> show_scores;
    std::function<void(const std::vector<board_score>& percentages)> show_achievements;
};

}  // namespace we
