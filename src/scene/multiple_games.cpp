/*
 * Builds the screens for games with several equations, words or jigsaws from one recipe that a
 * profile varies. build_multiple_games pairs each screen with its profile and passes the pairs one
 * by one to build_screen. That function derives from the profile whether the board is a jigsaw and
 * whether there is a clue, collects the nodes in a multiple_objects and hands them over to a
 * multiple_game.
 */
#include "scene/multiple_games.h"

#include <utility>

#include "games/multiple/multiple_game.h"
#include "scene/board_heading.h"
#include "services/game_services.h"

namespace we {
namespace {

struct instructions {
    const char* usual;
    const char* first_level;
};

constexpr instructions for_equations{"MAKE A WORD EQUATION!", "SPELL A WORD, THEN TAP ITS PICTURE!"};
constexpr instructions for_words{"MAKE A WORD!", "MAKE A WORD THAT FITS THE CLUE!"};
constexpr instructions for_jigsaws{"PUT THE PICTURE TOGETHER!", "TAP ONE PICTURE'S TILES IN ORDER!"};

// Makes the hidden block that replaces the sample square on jigsaw screens. The picture fills it,
// while the text and the marker are inset by 10.
node add_sample_block(node screen) {
    constexpr float radius = 20;
    const node block = add_box(screen, "sample_block", {}, {.fill = style::white, .radius = radius}).hide();
    block.add_child("Image").fill_parent().set_image({.fill = true, .radius = radius});
    add_label(block, "Text", {}, style::heading).fill_parent(vec2{10});
    box marker = style::empty_slot;
    // The marker is a copy, so style::empty_slot keeps its own fill. A clear fill lets the picture
    // show through.
    marker.fill.a = 0;
    marker.radius = radius - 4;
    add_box(block, "last", {}, marker).fill_parent(vec2{10}).hide();
    return block;
}

node add_framed_picture(node parent, std::string_view name, frame where, float rim) {
    const node card = add_box(parent, name, where, style::card);
    const float edge = style::card.edge;
    // The rim comes off all sides and the card's edge off the height; moving up by half the edge
    // centres the picture on what remains. For "one_picture" that is 368 - 28 = 340 wide, and 380
    // - 28 = 352 less the edge high.
    add_group(card, "Image", {{0, edge / 2}, where.size - vec2{2 * rim, 2 * rim + edge}}).set_image({.radius = 24});
    return card;
}

clue_objects add_clue(game_language& language, node screen, node holder) {
    const node enlarged = add_screen(screen, "one_picture_enlarged");
    add_box(enlarged, "dimmer", {.size = canvas_size}, {.fill = style::dimmer});
    add_box(enlarged, "frame", {{0, 94}, {1040, 1052}}, style::card);
    // The picture spans -395 to 595 in a frame from -432 to 620, which leaves 25 at the top and
    // sides and 37 below.
    add_group(enlarged, "Image", {{0, 100}, vec2{990}}).set_image({.radius = 24});
    return {
        .one_picture = add_framed_picture(holder, "one_picture", {{0, -190}, {368, 380}}, 14),
        .one_picture_enlarged = enlarged,
        .one_icon = add_framed_picture(holder, "one_icon", {{0, -210}, {404, 416}}, 36),
        .enlarge_text =
            language.bind(add_label(holder, "enlarge_text", {{0, -412}, {700, 56}}, style::detail, style::soft_ink),
                          "TAP TO ENLARGE"),
    };
}

void build_screen(game_services& services, scene_parts& parts, node screen, const multiple_profile& profile) {
    auto& language = services.language;
    const bool jigsaw = profile.style == board_style::jigsaw;
    const bool with_clue = profile.clue != clue_form::none;
    // The jigsaw test comes first, so a jigsaw with a clue would still get the jigsaw
    // instructions.
    const instructions& told = jigsaw ? for_jigsaws : with_clue ? for_words : for_equations;
    const board_heading heading(screen, language, profile.style, with_clue);

    multiple_objects objects{.titles = add_level_titles(screen), .colours = style::block_colours};
    objects.status = add_status_texts(language, screen, told.usual, told.first_level);
    objects.board = add_board(screen, objects.status, heading);
    objects.places = heading.places();
    objects.hints = add_hint_buttons(language, screen, jigsaw ? hint_set::with_reset : hint_set::with_change);
    if (jigsaw) {
        // The new block takes the field and the square that add_board made is destroyed in the
        // same step, so the game is not handed the destroyed node.
        std::exchange(objects.board.sample_square, add_sample_block(screen)).destroy();
        objects.board.empty_square.reset();
    }
    if (with_clue) {
        objects.clue = add_clue(language, screen, heading.clue());
    }
    if (with_clue && !profile.parts_enter_from_tutorial_layer) {
        // Without a clue, or when the parts enter from the tutorial layer, this field keeps its
        // initial value.
        objects.parts_for_word_equation_fake_2 =
            add_group(screen, "parts_for_word_equation_fake_2", {.at = {0, -1750}});
    }
    parts.make<multiple_game>(services, screen, profile, std::move(objects));
}

}  // namespace

void build_multiple_games(game_services& services, scene_parts& parts) {
    const auto& screens = services.context.screens;
    const auto spare = [&](const char* name) { return add_screen(screens.screen_layer, name); };
    // The pairs refer to the profiles instead of copying them.
    const std::pair<node, const multiple_profile&> family[] = {
        {screens.multiple_equation_game, game_controller_word_equation_multiple},
        {screens.multiple_equation_game_unclassified, game_controller_word_equation_multiple_unclassified},
        {screens.multiple_equation_game_a_clue, game_controller_word_equation_multiple_a_clue},
        {screens.multiple_equation_game_a_clue_normal, game_controller_word_equation_multiple_a_clue_normal},
        {screens.game_tile_puzz, game_controller_word_equation_multiple_tile_puzz_},
        // No menu leads to these.
        {spare("multiple_equation_game_a_clue_1"), game_controller_word_equation_multiple_a_clue_1},
        {spare("multiple_equation_game_a_clue2"), game_controller_word_equation_multiple_a_clue2},
        {spare("multiple_equation_game_topiced"), game_controller_word_equation_multiple_topiced},
        {spare("multiple_equation_game_tile_puzz"), game_controller_word_equation_multiple_tile_puzz},
    };
    for (const auto& [screen, profile] : family) build_screen(services, parts, screen, profile);
}

}  // namespace we
