/*
 * Describes each level list as constant data, so that one screen class can serve them all. The
 * profiles hold pointers to members rather than objects: the screen and listed_levels apply them
 * later to the context's lists, the catalogues and the game screens. Where a profile leaves out
 * its kind, kind_of_mixed_pack supplies one from the chosen pack.
 */
#include "levels/level_list_profile.h"

namespace we {

const level_list_profile levels_display{
    .entry = &list_registry::levels,
    .catalogue = &catalogues::pack_levels,
    .origin = level_origin::topics,
    .kind = level_kind{item_style::answers, preview_style::parts, &screen_objects::multiple_equation_game},
    .leaderboard = board::topiced,
    .packs = &list_registry::packs,
};

// Without a kind, listed_levels works it out from the context at each construction. Without a
// leaderboard, no score is reported. The mixed origin makes rewards and asset names go by kind as
// well as number.
const level_list_profile levels_display__{
    .entry = &list_registry::levels__,
    .catalogue = &catalogues::pack_levels,
    .origin = level_origin::mixed,
    .packs = &list_registry::packs__,
};

// Takes its kind from the function below, so tile packs look alike here and in the mixed list.
// That call is not a constant expression, so initializers of globals in other source files should
// not read this profile.
const level_list_profile levels_display_tile_puzz{
    .entry = &list_registry::levels_tile_puzz,
    .catalogue = &catalogues::pack_levels,
    .origin = level_origin::tiles,
    .kind = kind_of_mixed_pack(pack_kind::tile_puzz),
    .leaderboard = board::tile_puzz,
    .packs = &list_registry::tile_puzz_packs,
};

const level_list_profile levels_display_a_clue{
    .entry = &list_registry::a_clue_levels,
    .catalogue = &catalogues::a_clue_levels,
    .origin = level_origin::mode_list,
    .kind =
        level_kind{item_style::one_clue, preview_style::picture_and_parts,
                   &screen_objects::multiple_equation_game_a_clue_normal, first_row::by_remainder, lower_rows::fives},
    .leaderboard = board::a_clue_photo,
    .icon_board = board::a_clue_icon,
};

const level_list_profile levels_display_topiced{
    .entry = &list_registry::topiced_levels,
    .catalogue = &catalogues::topiced_levels,
    .origin = level_origin::mode_list,
    .kind = level_kind{item_style::one_clue, preview_style::picture_and_parts,
                       &screen_objects::multiple_equation_game_a_clue, first_row::pictures, lower_rows::fives},
    .leaderboard = board::topiced,
};

// The pack code makes the catalogue's language entry count for the whole list, whatever mode the
// context names. Levels with picture_equation set open pro_game instead of the usual screen.
const level_list_profile levels_display_master{
    .entry = &list_registry::master_levels,
    .catalogue = &catalogues::master_levels,
    .origin = level_origin::mode_list,
    .kind = level_kind{item_style::master, preview_style::parts, &screen_objects::multiple_equation_game_unclassified,
                       first_row::pictures_in_fives, lower_rows::fives, &screen_objects::pro_game},
    .leaderboard = board::completed_levels,
    .pack_code = "diverse",
    .item_caption = "Level {0}",
};

// With shows_subject off, the preview leaves out the subtitle of equation levels.
const level_list_profile levels_display_pro{
    .entry = &list_registry::pro_levels,
    .catalogue = &catalogues::pro_levels,
    .origin = level_origin::mode_list,
    .kind = level_kind{item_style::solving_answer, preview_style::parts, &screen_objects::pro_game,
                       first_row::pictures_in_fives, lower_rows::fives},
    .leaderboard = board::pics_mode,
    .pack_code = "pro",
    .shows_subject = false,
};

// Fields left out of a returned kind keep their defaults: pictures in the top row, balanced lower
// rows and no separate screen for picture equations.
level_kind kind_of_mixed_pack(pack_kind kind) {
    switch (kind) {
    case pack_kind::pic_eq:
        return {item_style::solving_answer, preview_style::parts, &screen_objects::pro_game};
    case pack_kind::a_word:
        return {item_style::word_icon, preview_style::parts, &screen_objects::pro_game, first_row::three};
    case pack_kind::a_clue_icon:
    case pack_kind::a_clue_photo:
    case pack_kind::a_clue_cartoon:
        return {item_style::main_picture, preview_style::picture, &screen_objects::multiple_equation_game_a_clue};
    case pack_kind::a_clue:
        return {item_style::clue, preview_style::parts, &screen_objects::multiple_equation_game_a_clue_normal,
                first_row::by_remainder};
    case pack_kind::tile_puzz:
        return {item_style::equation_pictures, preview_style::tiles, &screen_objects::game_tile_puzz};
    // Shares the final return, which is also what an unrecognised kind name ends up with, since
    // listed_levels replaces it by no_topic_icons.
    case pack_kind::no_topic_icons:
        break;
    }
    return {item_style::answers, preview_style::parts, &screen_objects::multiple_equation_game_unclassified};
}

}  // namespace we
