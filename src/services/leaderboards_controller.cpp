/*
 * Translates a board or a game family into an identifier from the settings and forwards scores and
 * achievements to the leaderboard service. Sign-in is tested at each call and nothing is queued
 * here, so a score offered while signed out is dropped.
 */
#include "services/leaderboards_controller.h"

namespace we {
namespace {

/// In the order of `board`.
constexpr std::string leaderboard_settings::*board_ids[] = {
    &leaderboard_settings::completed_levels, &leaderboard_settings::topiced,       &leaderboard_settings::tile_puzz,
    &leaderboard_settings::pics_mode,        &leaderboard_settings::a_clue_icon,   &leaderboard_settings::a_clue_photo,
    &leaderboard_settings::general,          &leaderboard_settings::miscellaneous,
};

constexpr std::pair<std::string_view, board> family_boards[] = {
    {"icon", board::a_clue_icon},
    {"photo", board::a_clue_photo},
    {"word", board::pics_mode},
    {"diverse", board::completed_levels},
};

}  // namespace

void leaderboards_controller::add_score_to_leaderboard(board which, int amount) {
    // The enum value indexes `board_ids`, whose entry selects a member of the settings. A new
    // board therefore needs its row at the same position, or the lookup takes a wrong identifier
    // or runs past the array.
    if (service_.signed_in()) service_.report_score(ids_.*board_ids[static_cast<int>(which)], amount);
}

void leaderboards_controller::add_score_to_leaderboard_completed_levels__(int amount, std::string_view type_of_game) {
    for (const auto& [family, which] : family_boards) {
        if (family == type_of_game) add_score_to_leaderboard(which, amount);
    }
}

void leaderboards_controller::add_score_of_topics_and_tiles(const list_registry& lists) {
    const auto completed = [](const pack_list* packs) { return packs ? packs->completed_levels_count() : 0; };
    const int topics = completed(lists.packs);
    const int tiles = completed(lists.tile_puzz_packs);
    // With one shared identifier, 12 topic levels and 5 tile levels go out as a single score of
    // 17.
    if (ids_.topiced == ids_.tile_puzz) return add_score_to_leaderboard(board::topiced, topics + tiles);
    add_score_to_leaderboard(board::topiced, topics);
    add_score_to_leaderboard(board::tile_puzz, tiles);
}

void leaderboards_controller::show_leaderboard() {
    if (service_.signed_in()) service_.show_leaderboards();
}

void leaderboards_controller::unlock_achievement() {
    if (service_.signed_in()) service_.report_progress(ids_.achievement, 100);
}

void leaderboards_controller::show_achievements() {
    if (service_.signed_in()) service_.show_achievements();
}

}  // namespace we
