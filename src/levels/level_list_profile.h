#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "content/catalogue.h"
#include "context/navigation_context.h"
#include "levels/preview_rows.h"
#include "services/leaderboards_controller.h"

namespace we {

/// What the items of a list of equation levels show of a level.
enum class item_style {
    answers,            ///< once solved, the answer of each equation
    equation_pictures,  ///< once solved, the picture of each equation
    solving_answer,     ///< once solved, the answer of the alternative that solved it
    word_icon,          ///< once solved, the icon of its kind
    main_picture,       ///< once solved, its picture
    clue,               ///< once solved, its clue
    one_clue,           ///< its picture, from one level before it opens
    master,             ///< its answers from the start, but a picture equation only once solved
};

enum class preview_style { parts, tiles, picture, picture_and_parts };

/// How one kind of equation level is listed, previewed and played.
struct level_kind {
    item_style items;
    preview_style preview;
    node screen_objects::*game_screen;
    first_row top_row = first_row::pictures;
    lower_rows other_rows = lower_rows::balanced;
    /// Takes the place of `game_screen` for a level whose `picture_equation` is set.
    node screen_objects::*picture_equation_screen = nullptr;
};

/// What sets one level list apart from the others.
struct level_list_profile {
    level_list* list_registry::*entry;
    std::vector<language_levels> catalogues::*catalogue;
    level_origin origin;
    /// None for the mixed catalogue, where it goes by the pack.
    std::optional<level_kind> kind;
    /// Hears the number of completed levels at each showing.
    std::optional<board> leaderboard;

    /// The list that its packs are chosen from.
    pack_list* list_registry::*packs = nullptr;

    // Of the lists of the mode menus.
    std::string_view pack_code;       ///< empty for one that lists the mode chosen in the menu
    std::optional<board> icon_board;  ///< takes the place of `leaderboard` in the mode "icon"
    bool shows_subject = true;
    std::string_view item_caption;  ///< in place of the language's word for a level and the number
};

// The lists of a pack's levels.
extern const level_list_profile levels_display;
extern const level_list_profile levels_display__;
extern const level_list_profile levels_display_tile_puzz;

// The lists of the mode menus.
extern const level_list_profile levels_display_a_clue;
extern const level_list_profile levels_display_topiced;
extern const level_list_profile levels_display_master;
extern const level_list_profile levels_display_pro;

level_kind kind_of_mixed_pack(pack_kind kind);

}  // namespace we
