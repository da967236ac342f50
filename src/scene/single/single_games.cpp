/*
 * Builds the node trees of the equation screens and hands each to an `equation_game` together with
 * its level profile. One helper lays out what these screens have in common: titles, status texts,
 * board and hint buttons. The first screen is split into two parts, one for equations and one for
 * the picture-word game, with a `game_switch` over both. The daily and bonus screens add their own
 * badge and a second parts group to the common objects before moving them into the game.
 */
#include "scene/single/single_games.h"

#include "games/single/equation_game.h"
#include "games/single/game_switch.h"
#include "scene/game_furniture.h"
#include "scene/reading_direction.h"
#include "services/game_services.h"

namespace we {
namespace {

constexpr float row_height = 250;
constexpr float badge_y = 762;
// The daily badge is 112 high around y 762, so it ends at 762 - 56 = 706, and the board starts 6
// below that.
constexpr float ceiling_under_badge = 700;

/// `object` is the screen, or the part of it to draw on.
equation_objects add_equation_objects(game_language& language, node screen, node object, float ceiling) {
    // `screen` is kept apart from `object` because on the shared screen the game belongs to the
    // whole screen but draws on one part of it.
    equation_objects objects{.screen = screen, .titles = add_level_titles(object)};
    objects.status = add_status_texts(language, object, "MAKE A WORD EQUATION!", "SPELL A WORD, THEN TAP ITS PICTURE!");
    // The plan ignores the layout it is given, so the rows keep the same ceiling and height on any
    // board. The ceiling is captured by value, so the callback does not depend on this call's
    // locals.
    objects.board = add_board(object, objects.status, [=](const board_layout&, float) {
        return row_plan{ceiling, row_height};
    });
    objects.hints = add_hint_buttons(language, object, hint_set::add_and_remove);
    return objects;
}

// An empty group that only marks a place, 1750 below the origin of the screen.
node add_slide_start(node screen) {
    return add_group(screen, "parts_for_word_equation_fake_2", {.at = {0, -1750}});
}

// Takes the card style but ties the radius to the height, so that the ends are round at any
// height; the card's fixed radius of 36 would leave a pill 112 high with flat sides.
node add_pill(node screen, std::string_view name, frame where) {
    box look = style::card;
    look.radius = where.size.y;
    look.edge = 8;
    return add_box(screen, name, where, look);
}

// Both parts are children of the same `game` screen. They are created before the games and the
// switch, which are given these nodes.
void build_shared_screen(game_services& services, scene_parts& parts) {
    const node screen = services.context.screens.game;
    const node word_equation = add_screen(screen, "word_equation");
    const node picture_word = add_screen(screen, "picture_word");
    parts.make<equation_game>(services, word_equation, game_controller_word_equation,
                              add_equation_objects(services.language, screen, word_equation, board_ceiling));
    build_picture_word_game(services, parts, picture_word);
    parts.make<game_switch>(services.context, word_equation, picture_word);
}

void build_plain_screen(game_services& services, scene_parts& parts, node screen, const equation_profile& profile) {
    parts.make<equation_game>(services, screen, profile,
                              add_equation_objects(services.language, screen, screen, board_ceiling));
}

void build_daily_screen(game_services& services, scene_parts& parts) {
    const node screen = services.context.screens.daily_game;
    auto objects = add_equation_objects(services.language, screen, screen, ceiling_under_badge);
    // The level number's label is renamed and bound to a fixed caption, since this screen is
    // titled by its kind and not by a number.
    services.language.bind(objects.titles.title_level_number.set_name("daily_text"), "DAILY PUZZLE");

    objects.title_pack_name_2 = objects.titles.title_pack_name.copy_to(screen).set_name("title_pack_name_2");
    objects.title_pack_name_2.set_text_color(style::teal.darkened(0.85f));
    // The tick is a child of the label, so its place counts from there: 762 - 876 = -114 brings it
    // to the height of the badge when the label stands at `subtitle_y`.
    const node tick = add_box(objects.title_pack_name_2, "solved", {{0, badge_y - style::subtitle_y}, vec2{104}},
                              {.fill = style::green, .radius = 52});
    add_icon(tick, "icon", {}, 72, icon::check, style::white);

    objects.reward = add_pill(screen, "reward", {{0, badge_y}, {330, 112}});
    add_label(objects.reward, "Text", {{-42, 4}, {180, 84}}, 60);
    add_picture(objects.reward, "coin", {{98, 4}, vec2{76}}, "ui coin");
    // Comes after the label and the coin are added, because it works on the children that the pill
    // has at this moment.
    mirror_places(services.language, objects.reward.children());

    objects.parts_for_word_equation_fake_2 = add_slide_start(screen);
    // Must stay before the `make` below, which moves `objects` away; these nodes could not be
    // relied on afterwards.
    services.context.games.daily = {objects.board.parts_for_word_equation.parent(),
                                    objects.parts_for_word_equation_fake_2};
    parts.make<equation_game>(services, screen, game_controller_word_equation_daily, std::move(objects));
}

void build_bonus_screen(game_services& services, scene_parts& parts) {
    const node screen = services.context.screens.bonus_game;
    // The board starts 60 lower than on the plain screens, to make room for the badge, whose lower
    // edge is at 826 - 56 = 770.
    auto objects = add_equation_objects(services.language, screen, screen, board_ceiling - 60);
    services.language.bind(objects.titles.title_level_number.set_name("bonus_text"), "BONUS LEVEL");
    const node badge = add_pill(screen, "reward", {{0, 826}, {440, 112}});
    // Here the second pack name is a new label inside the badge, not a copy of the first as on the
    // daily screen, and `reward` stays unset.
    objects.title_pack_name_2 = add_label(badge, "title_pack_name_2", {{0, 4}, {380, 84}}, 60);
    objects.parts_for_word_equation_fake_2 = add_slide_start(screen);
    parts.make<equation_game>(services, screen, game_controller_word_equation_bonus, std::move(objects));
}

}  // namespace

void build_single_games(game_services& services, scene_parts& parts) {
    const auto& screens = services.context.screens;
    build_shared_screen(services, parts);
    build_plain_screen(services, parts, screens.master_game, game_controller_word_equation_master);
    build_plain_screen(services, parts, screens.pro_game, game_controller_word_equation_pro);
    build_daily_screen(services, parts);
    build_bonus_screen(services, parts);
}

}  // namespace we
