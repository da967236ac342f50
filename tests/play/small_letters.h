#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/picture_table.h"
#include "engine/node.h"
#include "platform/text_sizes.h"

namespace we {

/// Finds the texts that a player would squint at: those under 11 pixels tall in the window that the game opens on a
/// laptop.
class small_letters {
public:
    explicit small_letters(const picture_table& pictures) : sizes_(pictures) {}

    /// Notes each text shown under `root` that is too small, with `where` the game showed it, each text smaller than
    /// a sibling that it must match, each tile on a solved row's shelf whose letters are smaller than the largest of
    /// its row's, and each caption of a button that reads smaller than those of the buttons of its size beside it.
    void look_at(node root, std::string_view where);
    /// One line for each, or nothing.
    std::string found() const;

private:
    void look_at_shelf(node row, std::string_view where, int height);
    void look_beside(node object, std::string_view where, int height);
    void look_at_captions(const std::vector<node>& shown, std::string_view where, int height);

    text_sizes sizes_;
    std::set<std::string> found_;
};

}  // namespace we
