/*
 * Describes nine screens as constant data, so that multiple_game can play them all with one set of
 * code. A field that a profile leaves out takes its default from multiple_profile: without a
 * rating, for instance, the rule is every_fourth_level. The small builders make ending rules of
 * the same shape for several profiles, and ending_for() swaps in a guest's rules when a level's
 * origin is the guest's. Fields must be named in the order in which the struct declares them.
 */
#include "games/multiple/multiple_profile.h"

namespace we {
namespace {

// Finishing and passing a level get the same variant, so both report one event.
constexpr ending_rules numbered_ending(std::string_view message, std::string_view event, bool pass_announces_news) {
    const ending_variant either{.event = event, .word_equation = true};
    return {progress_kind::numbered_packs, message, either, either, pass_announces_news};
}

// Takes separate events for finishing and passing; word_equation is not set and keeps its default.
constexpr ending_rules mixed_clue_ending(std::string_view finish_event, std::string_view pass_event) {
    return {.progress = progress_kind::mixed_packs,
            .level_reward_message = "topiced level reward",
            .finish = {.event = finish_event},
            .pass = {.event = pass_event},
            .pass_announces_news = true};
}

constexpr ending_rules mode_list_ending(std::string_view message, std::string_view event) {
    return {progress_kind::mode_list, message, {.event = event}, {.event = event}};
}

// Serves both as the ending of the last profile and as the guest rules of the one before it, so
// levels from the tile catalogue end alike on both screens.
constexpr ending_rules tile_catalogue_ending = numbered_ending("tile puzz level reward", "tile puzzle", true);

}  // namespace

// The extern declarations in the header give these constants external linkage; without that
// include, constexpr would keep them private to this source file.
constexpr multiple_profile game_controller_word_equation_multiple{
    .style = board_style::equations,
    .tutorial_name = "topiced",
    .tutorial = tutorial_rule::on_the_first_level,
    .rating = rating_rule::on_level_4,
    .ending = numbered_ending("level reward", "topiced", false),
};

constexpr multiple_profile game_controller_word_equation_multiple_unclassified{
    .style = board_style::equations,
    .tutorial_name = "diverse",
    .ending = {.progress = progress_kind::mixed_packs,
               .level_reward_message = "topiced level reward",
               .finish = {.event = "{0}", .word_equation = true},
               .pass = {.event = "{1}"}},
};

constexpr multiple_profile game_controller_word_equation_multiple_a_clue{
    .style = board_style::words,
    .clue = clue_form::picture_for_photo,
    .add_message = add_hint_message::word_total,
    .tutorial_name = "{0}",
    .ending = mixed_clue_ending("{0}", "{1}"),
};

// With words_pictures_first, multiple_layout passes the number of pictures as the length of the
// first grid row: 3 pictures among 8 parts ask for a first row of 3.
constexpr multiple_profile game_controller_word_equation_multiple_a_clue_1{
    .style = board_style::words_pictures_first,
    .clue = clue_form::picture_for_photo,
    .titled_by_subject = true,
    .add_message = add_hint_message::word_total,
    .tutorial_name = "{0}",
    .rating = rating_rule::by_chance,
    .ending = mixed_clue_ending("a clue {0}", "a clue {1}"),
};

// Levels of mixed origin are guests here: they end by the rules of mixed packs, with their own
// reward message, while the others follow the mode list.
constexpr multiple_profile game_controller_word_equation_multiple_a_clue_normal{
    .style = board_style::words,
    .clue = clue_form::picture_for_normal,
    .titled_by_subject = true,
    .yeh = yeh_form::farsi,
    .add_message = add_hint_message::word_total,
    .tutorial_name = "{0}",
    .rating = rating_rule::never,
    .ending = mode_list_ending("master level reward", "a clue {1}"),
    .guest = guest_ending{level_origin::mixed, mixed_clue_ending("a clue {1}", "a clue {1}")},
};

constexpr multiple_profile game_controller_word_equation_multiple_a_clue2{
    .style = board_style::words,
    .clue = clue_form::picture_for_photo,
    .titled_by_subject = true,
    .yeh = yeh_form::farsi,
    .add_message = add_hint_message::word_total,
    .tutorial_name = "{0}",
    .rating = rating_rule::by_chance,
    .ending = mode_list_ending("topiced level reward", "a clue {1}"),
};

constexpr multiple_profile game_controller_word_equation_multiple_topiced{
    .style = board_style::words_pictures_first,
    .clue = clue_form::always_picture,
    .hiding_closes_enlarged_clue = false,
    .parts_enter_from_tutorial_layer = true,
    .titled_by_subject = true,
    .yeh = yeh_form::farsi,
    .tutorial_name = "",
    .tutorial = tutorial_rule::never,
    .rating = rating_rule::by_chance,
    .ending = mode_list_ending("topiced level reward", "topiced unclassified"),
};

constexpr multiple_profile game_controller_word_equation_multiple_tile_puzz_{
    .style = board_style::jigsaw,
    .tutorial_name = "diverse",
    .ending = {.progress = progress_kind::mixed_packs,
               .level_reward_message = "topiced level reward",
               .finish = {.event = "{0}", .word_equation = true},
               .pass = {.event = "{1}"},
               .pass_announces_news = true},
    .guest = guest_ending{level_origin::tiles, tile_catalogue_ending},
};

// The tint has to be cleared explicitly, because a profile that omits it gets pointer_green.
constexpr multiple_profile game_controller_word_equation_multiple_tile_puzz{
    .style = board_style::jigsaw,
    .fit = fit_rule::by_colour,
    .add_message = add_hint_message::tile_puzzle,
    .tutorial_name = "tile_puzz",
    .tutorial = tutorial_rule::on_the_first_level,
    .pointer_tint = std::nullopt,
    .ending = tile_catalogue_ending,
};

}  // namespace we
