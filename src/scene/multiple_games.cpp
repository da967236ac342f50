#include "scene/multiple_games.h"

#include <algorithm>

#include "games/multiple/multiple_game.h"
#include "scene/game_furniture.h"
#include "services/game_services.h"

namespace we {
namespace {

/// What sets the three looks apart. Heights go down from the ceiling of the board.
struct screen_look {
    const char* instruction;
    const char* first_level_instruction;
    float clue_height;
    float solved_line_height;
    int solved_lines;
    float row_height;

    float heading_height() const {
        constexpr float gap_above_row = 30;
        return clue_height + solved_line_height * static_cast<float>(solved_lines) + gap_above_row;
    }
};

constexpr screen_look equation_look{"MAKE A WORD EQUATION!", "SPELL A WORD, THEN TAP ITS PICTURE!", 0, 170, 2, 250};
constexpr screen_look word_look{"MAKE A WORD!", "MAKE A WORD THAT FITS THE CLUE!", 430, 120, 2, 200};
constexpr screen_look jigsaw_look{"PUT THE PICTURE TOGETHER!", "TAP ONE PICTURE'S TILES IN ORDER!", 0, 240, 1, 350};

/// Two rows to a line.
solved_row_places add_row_places(node heading, const screen_look& look) {
    constexpr float half = 530;
    const auto add = [&](const char* name, float x, float line, float width) {
        const float y = -look.clue_height - (line + 0.5f) * look.solved_line_height;
        return add_group(heading, name, {{x, y}, {width, look.solved_line_height}});
    };
    return {.equations = add_group(heading, "equations", {}),
            .equation_1 = add("equation_1", -half / 2, 0, half),
            .equation_2 = add("equation_2", half / 2, 0, half),
            .equation_3 = add("equation_3", -half / 2, 1, half),
            .equation_4 = add("equation_4", half / 2, 1, half),
            .equation_1_middle = add("equation_1_middle", 0, 0, 2 * half),
            .equation_3_middle = add("equation_3_middle", 0, 1, 2 * half)};
}

/// Finished jigsaws are square, so all four stand on one line.
void line_up(const solved_row_places& places) {
    constexpr float pitch = 250;
    const float y = places.equation_1.anchored_position().y;
    float x = -1.5f * pitch;
    for (const node& place : {places.equation_1, places.equation_2, places.equation_3, places.equation_4}) {
        place.set_anchored_position({std::exchange(x, x + pitch), y});
    }
    places.equation_3_middle.set_anchored_position(places.equation_3.anchored_position());
}

node add_sample_block(node screen) {
    constexpr float radius = 20;
    const node block = add_box(screen, "sample_block", {}, {.fill = style::white, .radius = radius}).hide();
    block.add_child("Image").fill_parent().set_image({.fill = true, .radius = radius});
    add_label(block, "Text", {}, style::heading).fill_parent(vec2{10});
    box marker = style::empty_slot;
    marker.fill.a = 0;
    marker.radius = radius - 4;
    add_box(block, "last", {}, marker).fill_parent(vec2{10}).hide();
    return block;
}

node add_framed_picture(node parent, std::string_view name, frame where, float rim) {
    const node card = add_box(parent, name, where, style::card);
    const float edge = style::card.edge;
    add_group(card, "Image", {{0, edge / 2}, where.size - vec2{2 * rim, 2 * rim + edge}}).set_image({.radius = 24});
    return card;
}

clue_objects add_clue(game_language& language, node screen, node heading) {
    const frame place{{0, -190}, {368, 380}};
    const node enlarged = add_screen(screen, "one_picture_enlarged");
    add_box(enlarged, "dimmer", {.size = canvas_size}, {.fill = style::dimmer});
    add_box(enlarged, "frame", {{0, 94}, {1040, 1052}}, style::card);
    add_group(enlarged, "Image", {{0, 100}, vec2{990}}).set_image({.radius = 24});
    return {
        .one_picture = add_framed_picture(heading, "one_picture", place, 14),
        .one_picture_enlarged = enlarged,
        .one_icon = add_framed_picture(heading, "one_icon", place, 44),
        .enlarge_text = language.bind(add_label(heading, "enlarge_text", {{0, -404}, {600, 44}}, 32, style::soft_ink),
                                      "TAP TO ENLARGE"),
    };
}

/// The clue and the solved rows shrink when a tall grid would leave the row no room.
void let_heading_give_way(board_objects& board, node heading, const screen_look& look) {
    board.make_room = [=, make_room = board.make_room](const grid_geometry& grid, const row_geometry& row) {
        make_room(grid, row);
        const float room = board_ceiling - parts_sheet_top(grid) - room_for_row(look.row_height);
        heading.set_scale(std::min(1.f, room / look.heading_height()));
    };
}

void build_screen(game_services& services, scene_parts& parts, node screen, const multiple_profile& profile) {
    auto& language = services.language;
    const bool jigsaw = profile.style == board_style::jigsaw;
    const bool with_clue = profile.clue != clue_form::none;
    const screen_look& look = jigsaw ? jigsaw_look : with_clue ? word_look : equation_look;

    multiple_objects objects{.titles = add_level_titles(screen), .colours = style::block_colours};
    objects.status = add_status_texts(language, screen, look.instruction, look.first_level_instruction);
    objects.board = add_board(screen, objects.status, board_ceiling - look.heading_height(), look.row_height);
    const node heading = add_group(screen, "heading", {.at = {0, board_ceiling}});
    let_heading_give_way(objects.board, heading, look);
    objects.places = add_row_places(heading, look);
    objects.hints = add_hint_buttons(language, screen, jigsaw ? hint_set::with_reset : hint_set::with_change);
    if (jigsaw) {
        line_up(objects.places);
        std::exchange(objects.board.sample_square, add_sample_block(screen)).destroy();
        objects.board.empty_square.reset();
    }
    if (with_clue) {
        objects.clue = add_clue(language, screen, heading);
        objects.parts_for_word_equation_fake_2 =
            add_group(screen, "parts_for_word_equation_fake_2", {.at = {0, -1750}});
    }
    parts.make<multiple_game>(services, screen, profile, std::move(objects));
}

}  // namespace

void build_multiple_games(game_services& services, scene_parts& parts) {
    const auto& screens = services.context.screens;
    const auto spare = [&](const char* name) { return add_screen(screens.screen_layer, name); };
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
