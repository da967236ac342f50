#pragma once

#include <string_view>

#include "engine/node.h"
#include "games/multiple/multiple_profile.h"

namespace we {

/// Empty on a screen without a clue. The three views show the picture in their child "Image".
struct clue_objects {
    node one_picture;
    node one_picture_enlarged;
    node one_icon;
    node enlarge_text;
};

/// The picture or icon that a level's words are about.
class clue_view {
public:
    explicit clue_view(clue_objects objects);

    void show(const picture& main_image, clue_form form, std::string_view pack_kind) const;
    /// The enlarged view while it is open.
    node enlarged() const { return objects_.one_picture_enlarged.visible() ? objects_.one_picture_enlarged : node{}; }

private:
    clue_objects objects_;
};

}  // namespace we
