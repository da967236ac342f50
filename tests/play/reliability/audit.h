#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "playtest/driver.h"
#include "services/game_services.h"

namespace we {

/// Follows one player's money from frame to frame and across restarts. It goes by what is on screen and not by the
/// game's own "reward is given" keys, and throws play_error for a gain without a cause, a reward paid twice or a debt.
/// A level's reward is gained as it is won, behind the cover of its celebration, and is explained by the reward popup
/// that opens as the celebration ends.
class audit {
public:
    void follow(driver& game);
    int rewards_paid() const { return static_cast<int>(rewarded_.size()); }

private:
    void check_frame();
    void note_opening(const std::string& name);
    void explain_gain(int amount, currency kind);
    /// The balance, once everything in flight has landed.
    int wealth(currency kind) const;
    stored_int balance_key(currency kind) const;
    std::string today() const;
    [[noreturn]] void fail(const std::string& fault) const;

    driver* game_ = nullptr;
    std::vector<node> watched_;
    std::vector<node> showing_;
    std::vector<node> showing_before_;
    std::map<currency, int> wealth_;
    std::map<std::string, std::string> unpaid_;  ///< what each new reward popup is for
    std::set<std::string> rewarded_;
    std::map<std::string, int> coins_from_squares_;  ///< by level
    int won_unexplained_ = 0;                        ///< gained at a win, for the next reward popup to explain
};

}  // namespace we
