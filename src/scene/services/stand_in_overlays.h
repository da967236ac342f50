#pragma once

#include <functional>
#include <vector>

#include "engine/routine_scope.h"
#include "platform/stand_in_sheets.h"

namespace we {

struct game_services;

/// What the offline services show over the whole game: the test advert, the test purchase and the best scores.
class stand_in_overlays {
public:
    explicit stand_in_overlays(game_services& services);

    /// The back key, which skips, cancels or closes the sheet that is showing. False if none is.
    bool go_back();

private:
    using handler = std::function<void(bool)>;

    void build_advert();
    void build_purchase();
    void open(node sheet, handler on_end);
    void close(bool accepted);
    routine count_down();
    void show_scores(const std::vector<board_score>& scores, const char* title, const char* message);

    game_services& services_;
    node advert_;
    node purchase_;
    node scores_;
    routine_scope advert_routines_{advert_};
    node showing_;
    handler on_end_;
};

}  // namespace we
