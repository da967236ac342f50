#pragma once

#include <string>
#include <vector>

#include "playtest/driver.h"

namespace we {

/// Takes, by taps from the main menu, every way that a player has to a pack, a list of levels, a level and the daily
/// puzzle: every pack of every pack list, the first level of every list. Each tap must open what it leads to, and no
/// list may show a tile with nothing on it. A file found damaged on the way throws input_error, as it does in the game.
class every_way_in {
public:
    /// Stores what opens every way: gems for the packs for sale, the levels that open the daily puzzle.
    explicit every_way_in(driver& game);

    /// What went wrong, one line a fault; empty when every way led where it should.
    std::vector<std::string> walk();

private:
    void walk_pack_list(const std::vector<std::string_view>& way);
    /// Taps and settles; the screens showing must change.
    bool opens(std::string_view target, std::string_view what);
    /// Back to the main menu and along those taps.
    bool reach(const std::vector<std::string_view>& way);
    /// Scrolls the list showing until the item can be tapped; false if it has none of that name.
    bool reveal(const std::string& item);
    /// A level list and the level that its play button opens.
    void enter_level_list();
    void check_tiles();

    driver& game_;
    std::vector<std::string> faults_;
};

}  // namespace we
