#pragma once

#include <string_view>

namespace we {

struct game_services;

/// The reward popup that a won level has earned. Booking it promises its coins in the commit that stores the win, so
/// that they are paid once whenever the game ends. The popup opens once the win has been celebrated, or as the screen
/// is left, if the player leaves during the celebration.
class booked_reward {
public:
    explicit booked_reward(game_services& services) : services_(services) {}

    /// At the win. An empty message books nothing.
    void book(std::string_view message);
    /// Opens the popup of what was booked, once.
    void show();

private:
    game_services& services_;
    std::string_view message_;  ///< a key of the reward table, which outlives the screens
};

}  // namespace we
