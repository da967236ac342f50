#pragma once

#include <string_view>

#include "context/lists.h"
#include "platform/leaderboard_service.h"
#include "services/settings.h"

namespace we {

/// `completed_levels` is the master list's board, `pics_mode` the pro list's.
enum class board { completed_levels, topiced, tile_puzz, pics_mode, a_clue_icon, a_clue_photo, general, miscellaneous };

/// Every operation does nothing while the player is not signed in.
class leaderboards_controller {
public:
    leaderboards_controller(leaderboard_service& service, const leaderboard_settings& ids)
        : service_(service), ids_(ids) {}

    void add_score_to_leaderboard(board which, int amount);
    /// For the mixed catalogue. Only the families "icon", "photo", "word" and "diverse" have a board.
    void add_score_to_leaderboard_completed_levels__(int amount, std::string_view type_of_game);
    /// The topic and tile-puzzle packs share one board unless the settings part them. A shared board gets the two
    /// counts together, as the MODES panel shows them, since it keeps only the best score it was sent.
    void add_score_of_topics_and_tiles(const list_registry& lists);
    void show_leaderboard();
    /// Reports the achievement of the settings as complete.
    void unlock_achievement();
    void show_achievements();

private:
    leaderboard_service& service_;
    const leaderboard_settings& ids_;
};

}  // namespace we
