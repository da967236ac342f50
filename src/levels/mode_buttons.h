#pragma once

#include "engine/component.h"

namespace we {

struct game_services;

struct mode_buttons_view {
    node screen;
    node leaderboard_button;
    node classified_button;
    node daily_puzzle_button_2;
};

/// The buttons that lead on from a mode's level list. One that has just been unlocked keeps pulsing.
class mode_buttons : public component {
public:
    mode_buttons(game_services& services, const mode_buttons_view& view);

private:
    void on_show() override;
    routine first_animation_for_daily_and_classified_buttons();

    game_services& services_;
    mode_buttons_view view_;
};

}  // namespace we
