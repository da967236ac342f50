#pragma once

#include "packs/pack_browser.h"
#include "scene/list_furniture.h"

// What the pack lists and the series screen look like alike: a preview above, and below it a sheet with the list.
namespace we {

class game_language;

namespace pack_layout {
inline const frame preview{{0, 746}, {1040, 400}};
inline const frame title{{0, 476}, {980, 96}};
inline const frame details{{0, 382}, {1045, 104}};
constexpr float action_y = 226;
constexpr float counters_y = -76;
constexpr float counter_size = 44;
/// The line under a pack's name on its item: its progress, or its price while locked.
inline const frame item_state{{0, -116}, {290, 52}};
constexpr float item_state_size = 44;
/// The lock, tick or number on an item's corner, large enough for its sign to read.
constexpr float corner_badge = 68;
}  // namespace pack_layout

/// A label that shrinks its text rather than break it.
node add_line(node parent, std::string_view name, frame where, float text_size, color ink = style::ink);
/// Says what to do, in the place of the play button.
node add_middle_text(node screen);
/// A hidden coloured disc.
node add_badge(node parent, std::string_view name, vec2 at, float size, color fill, icon shape);
/// Copies `slot` until its parent holds that many, in centred rows, and returns the parent.
node repeat_in_grid(node slot, int count, int columns, float gap);

/// Adds the sheet with its tabs and list, the play button and a blank item template. The `preview` slides in and out
/// with the list, and the `controls` pop with its buttons.
pack_browser_objects add_pack_browser(node screen, game_language& language, const std::vector<node>& preview,
                                      std::vector<node> controls);

}  // namespace we
