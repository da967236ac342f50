/*
 * Lists the tools by name, each with a help text, a function that makes it and the queries it
 * shares with others. A tool comes into being only when its row's make is called with a workshop.
 * Adding a tool takes a factory declaration and a row in the table.
 */
#pragma once

#include <memory>
#include <string_view>

#include "tools/queries.h"
#include "tools/tool.h"
#include "tools/workshop.h"

namespace we {

// The factories all have the same signature, which lets tool_kind hold any of them as a plain
// function pointer. The caller owns the tool that it gets.
std::unique_ptr<tool> make_multi_equation_builder(workshop& shop);
std::unique_ptr<tool> make_one_clue_builder(workshop& shop);
std::unique_ptr<tool> make_pro_builder(workshop& shop);
std::unique_ptr<tool> make_tile_builder(workshop& shop);
std::unique_ptr<tool> make_hard_pack_maker(workshop& shop);
std::unique_ptr<tool> make_level_filler(workshop& shop);
std::unique_ptr<tool> make_six_word_generator(workshop& shop);
std::unique_ptr<tool> make_master_picture_assigner(workshop& shop);
std::unique_ptr<tool> make_diverse_picture_assigner(workshop& shop);
std::unique_ptr<tool> make_level_changer(workshop& shop);
// From here on the factories make checkers, for catalogues with their levels, for the daily levels
// and for picture names.
std::unique_ptr<tool> make_mixed_catalogue_checker(workshop& shop);
std::unique_ptr<tool> make_topic_catalogue_checker(workshop& shop);
std::unique_ptr<tool> make_tile_catalogue_checker(workshop& shop);
std::unique_ptr<tool> make_series_catalogue_checker(workshop& shop);
std::unique_ptr<tool> make_daily_checker(workshop& shop);
std::unique_ptr<tool> make_picture_checker(workshop& shop);

// The order of the members matters, as the rows below fill them by position. The views do not own
// their text, so they need strings that outlive the table, such as the literals used there.
struct tool_kind {
    std::string_view name;
    std::string_view help;
    std::unique_ptr<tool> (*make)(workshop&);
    // Joined with |, so each query needs a bit of its own. A row that gives none, such as that of
    // level_maker, gets 0 and shares no query.
    unsigned queries = 0;  ///< of `shared_query`
};

// Common to the mixed, topic, tile and series catalogue checkers, so a change here reaches all
// four.
inline constexpr unsigned catalogue_queries = image_name | image_name_without_space | unique_answer;

// Names have to be compared whole: "packs_display" is also the beginning of "packs_display__" and
// "packs_display_tile_puzz".
inline constexpr tool_kind toolbox[] = {
    {"levels_maker_and_changer_and_checker_new", "builds and checks multi-equation levels", make_multi_equation_builder,
     image_name_without_space},
    {"a_clue_levels_maker_and_changer_and_checker", "builds and checks one-clue levels", make_one_clue_builder,
     image_name_without_space},
    {"pro_levels_maker_and_changer_and_checker", "builds and checks pro and bonus levels", make_pro_builder,
     image_name_without_space},
    {"tile_total_levels_maker", "builds and checks tile levels", make_tile_builder,
     image_name_without_space | image_name_with_space},
    {"hard_pack_maker", "deals words over the levels of packs and adds distractors", make_hard_pack_maker,
     image_name | unique_answer},
    {"levels_manager", "fills levels from a base of finished ones", make_level_filler},
    {"level_maker", "generates six-word levels", make_six_word_generator},
    {"master_levels_maker", "gives master levels pictures from a pool", make_master_picture_assigner},
    {"diverse_levels_maker", "gives diverse levels pictures from a pool", make_diverse_picture_assigner,
     image_name_without_space},
    {"level_changer", "shuffles levels and fills in their answer words", make_level_changer, image_name},
    {"packs_display__", "checks the mixed catalogue and its levels", make_mixed_catalogue_checker, catalogue_queries},
    {"packs_display", "checks the topic catalogue and its levels", make_topic_catalogue_checker, catalogue_queries},
    {"packs_display_tile_puzz", "checks the tile catalogue and its levels", make_tile_catalogue_checker,
     catalogue_queries},
    {"series_display", "checks the series catalogue and its levels", make_series_catalogue_checker, catalogue_queries},
    {"level_for_daily_puzzle", "checks the daily levels", make_daily_checker, image_name},
    {"picture_names", "checks that levels and catalogues name only pictures that there are", make_picture_checker},
};

}  // namespace we
