#pragma once

#include "levels/level_preview.h"
#include "levels/pass_pack_panel.h"
#include "scene/builders.h"

namespace we {

class game_language;

/// Where a preview's main picture and its parts lie.
struct preview_layout {
    frame picture;
    frame parts;
};

/// The titles go on `screen`, and all that slides away on `holder`.
level_preview_view add_level_preview(node screen, node holder, const preview_layout& layout);
node add_level_item_template(node screen, game_language& language);
pass_pack_view add_pass_pack_panel(node screen, game_language& language);

}  // namespace we
