#pragma once

#include <optional>
#include <string_view>

#include "content/level.h"
#include "context/navigation_context.h"
#include "games/common/hint_dialogs.h"
#include "games/common/level_ending.h"
#include "games/common/row_play.h"

namespace we {

enum class board_style {
    equations,             ///< parts "=" an answer; the offered pictures have a row to themselves
    words,                 ///< parts joined by "+"
    words_pictures_first,  ///< the same, but the offered pictures have a row to themselves
    jigsaw,                ///< coloured blocks, two tiles to a hint, and a reset button in place of the change button
};

/// The clue is a picture that can be enlarged for "picture" packs and one more kind, and an icon for the others.
enum class clue_form { none, picture_for_photo, picture_for_normal, always_picture };

enum class tutorial_rule {
    until_a_level_is_finished,
    on_the_first_level,  ///< but as the rule above while `all_packs_unlocked` is set
    never,
};

enum class rating_rule { never, on_level_4, every_fourth_level, by_chance };

/// How a screen ends the levels of a catalogue that is not its own.
struct guest_ending {
    level_origin origin;
    ending_rules rules;
};

/// Everything in which the screens with several equations differ.
struct multiple_profile {
    board_style style;
    clue_form clue = clue_form::none;
    bool hiding_closes_enlarged_clue = true;
    /// The parts enter from where the tutorial's layer over them stands, in place of the marker below the screen.
    bool parts_enter_from_tutorial_layer = false;
    bool titled_by_subject = false;  ///< else by the pack's name
    yeh_form yeh = yeh_form::as_written;
    fit_rule fit = fit_rule::by_kind;
    add_hint_message add_message = add_hint_message::word_equation;

    std::string_view tutorial_name;  ///< begins its key; {0} is the pack's kind
    tutorial_rule tutorial = tutorial_rule::until_a_level_is_finished;
    std::optional<color> pointer_tint = pointer_green;

    rating_rule rating = rating_rule::every_fourth_level;
    ending_rules ending;
    std::optional<guest_ending> guest;

    const ending_rules& ending_for(level_origin origin) const {
        return guest && guest->origin == origin ? guest->rules : ending;
    }
};

extern const multiple_profile game_controller_word_equation_multiple;
extern const multiple_profile game_controller_word_equation_multiple_unclassified;
extern const multiple_profile game_controller_word_equation_multiple_a_clue;
extern const multiple_profile game_controller_word_equation_multiple_a_clue_1;
extern const multiple_profile game_controller_word_equation_multiple_a_clue_normal;
extern const multiple_profile game_controller_word_equation_multiple_a_clue2;
extern const multiple_profile game_controller_word_equation_multiple_topiced;
extern const multiple_profile game_controller_word_equation_multiple_tile_puzz_;
extern const multiple_profile game_controller_word_equation_multiple_tile_puzz;

}  // namespace we
