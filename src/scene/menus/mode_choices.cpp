/*
 * Lays out the cards from which a player chooses what to play: the popup of all modes, the popup
 * for topics and tiles, and the screen of game types. The tables of `choice` hold the content, and
 * two card builders turn a row into nodes: `add_section` for a grid of small cards,
 * `add_wide_card` for one with a description. Cards are placed for left-to-right reading and then
 * mirrored together, so anything added to a card afterwards needs mirroring of its own.
 */
#include <span>

#include "scene/menus/menu_kit.h"
#include "scene/reading_direction.h"

namespace we {
namespace {

constexpr color peach = rgb(0xFFE7D3);
constexpr color mint = rgb(0xD9F5EE);
constexpr color lilac = rgb(0xE9E5FF);
constexpr color ice = rgb(0xDDF0FF);
constexpr color lemon = rgb(0xFFF4C9);
constexpr color rose = rgb(0xFFE2EC);

// One card's content. `button` names the card's node, and by that name the controller finds its
// listener, so renaming it is more than a change of looks. Only wide cards show the description.
struct choice {
    const char* button;
    const char* title;
    const char* picture_name;
    color tint;
    const char* description = "";
};

// The order is the reading order: six entries fill two rows of three, and a seventh would start a
// third row, for which the popup's fixed heights leave no room.
constexpr choice pack_modes[] = {
    {"others_button", "MISCELLANEOUS", "ui dice", lilac},  {"master_button_menu", "NO TOPIC", "ui rainbow", ice},
    {"a_clue_button", "CLUE PACKS", "ui magnifier", mint}, {"pics_mode_button", "MAKE A WORD", "ui pencil", lemon},
    {"series_button", "SERIES", "ui books", rose},         {"game_types_button", "PICTURE WORDS", "ui speech", ice},
};

constexpr choice level_modes[] = {
    {"normal_button", "ONE CLUE", "ui bulb", mint},
    {"a_clue_icon_levels_button", "ICON CLUE", "ui target", peach},
    {"a_clue_photo_levels_button", "PHOTO CLUE", "ui camera", lilac},
    {"a_clue_picture_levels_button", "PICTURE CLUE", "ui painting", rose},
    {"master_levels_button", "MASTER", "ui crown", ice},
    {"pro_levels_button", "PRO", "ui brain", lemon},
};

// Its title also heads the popup that `build_word_equation_popup` makes.
constexpr choice topiced_icons{"word_equation_button", "TOPICED ICONS", "ui strawberry", peach,
                               "Topics and tile puzzles"};
constexpr choice topics{"topic_shop_button", "W+O+R+D TOTAL", "ui strawberry", peach, "Equations, topic by topic"};
constexpr choice tiles{"tile_puzz_button", "TILE PUZZLE", "ui jigsaw", ice, "Put pictures together"};

constexpr choice game_types[] = {
    {"play_one_picture", "ONE PICTURE", "ui painting", style::white, "Find the words in a picture"},
    {"play_six_picture", "SIX PICTURES", "ui pictures", style::white, "Name every picture"},
    {"play_one_clue", "ONE CLUE", "ui bulb", style::white, "Find the words that fit a clue"},
    {"play_word_equation", "WORD EQUATION", "ui sunflower", style::white, "Equations, topic by topic"},
};

/// A heading over rows of three cards, which fill each row in reading order.
void add_section(const menu_kit& kit, node panel, float y, const char* heading, std::span<const choice> modes) {
    // The column formula below subtracts 1 to centre the grid, which is right for three columns
    // only.
    constexpr int columns = 3;
    // Cards of 300 by 324 leave gaps of 22 across and 21 down.
    const vec2 step{322, 345};
    kit.text(panel, "heading", {{0, y}, {400, 70}}, style::detail, heading, style::soft_ink);
    for (const float side : {-1.f, 1.f}) {
        add_box(panel, "rule", {{side * 320, y}, {300, 6}}, {.fill = style::card_edge, .radius = 3});
    }

    int index = 0;
    std::vector<node> cards;
    for (const choice& mode : modes) {
        const int row = index / columns;
        // Under the heading at 556, the fifth card has index 4: row 1, middle column, so x is 0
        // and y is 556 - 210 - 345 = 1.
        const vec2 at{(index % columns - 1) * step.x, y - 210 - row * step.y};
        const node card = cards.emplace_back(kit.card(panel, mode.button, {at, {300, 324}}, mode.tint));
        // A title of two words may take two lines.
        add_picture(card, "Image", {{0, 66}, vec2{140}}, mode.picture_name);
        kit.services.language.bind(add_label(card, "title", {{0, -62}, {292, 100}}, style::detail), mode.title);
        add_line_label(card, "progress", {{0, -136}, {272, 46}}, 42, style::teal);
        ++index;
    }
    // Done once all cards exist; the outer columns trade places and the middle one stays.
    mirror_places(kit.services.language, cards);
}

/// The picture first in reading order; the title, the description and the label "progress" beside it.
node add_wide_card(const menu_kit& kit, node parent, frame where, const choice& mode, float text_y) {
    const node card = kit.card(parent, mode.button, where, mode.tint);
    const float left = -where.size.x / 2;
    const vec2 line{where.size.x - 300, 76};
    const float text_x = left + 268 + line.x / 2;
    add_picture(card, "Image", {{left + 150, 6}, vec2{210}}, mode.picture_name);
    kit.text(card, "title", {{text_x, text_y}, line}, 60, mode.title);
    kit.text(card, "description", {{text_x, text_y - 72}, line}, 40, mode.description, style::soft_ink);
    add_line_label(card, "progress", {{text_x, text_y - 134}, line}, 40, style::teal);
    // Takes the children present now, so a button added by the caller is not among them.
    mirror_places(kit.services.language, card.children());
    return card;
}

void build_modes_popup(const menu_kit& kit) {
    const node panel = kit.panel(kit.screens.play_panel, {1040, 2000}, "MODES").set_anchored_position({0, -70});
    add_wide_card(kit, panel, {{0, 745}, {944, 270}}, topiced_icons, 72);
    add_section(kit, panel, 556, "PACKS", pack_modes);
    // The second row of packs ends at 1 - 162 = -161, just above this heading's upper edge at -212
    // + 35 = -177.
    add_section(kit, panel, -212, "LEVELS", level_modes);
}

void build_word_equation_popup(const menu_kit& kit) {
    const node panel = kit.panel(kit.screens.word_equation_panel, {960, 1130}, topiced_icons.title);
    const vec2 card_size{864, 440};
    const frame play{{125, -122}, {360, 124}};

    const node topic_card = add_wide_card(kit, panel, {{0, 215}, card_size}, topics, 150);
    // Made through the kit, so it has a listener of its own, apart from the card's.
    const node select = kit.button(topic_card, "go_to_select", play, style::orange, {});
    // This one only looks like a button: its whole card is one.
    const node tile_card = add_wide_card(kit, panel, {{0, -270}, card_size}, tiles, 150);
    // `bind` gives back the label, not the button, hence `go.parent()` below.
    const node go = kit.services.language.bind(add_button(tile_card, "go", play, style::teal).child("Text"), "PLAY");
    // `add_wide_card` mirrored its children before these two were added.
    mirror_places(kit.services.language, {select, go.parent()});
}

void build_game_type_screen(const menu_kit& kit) {
    const node screen = kit.screens.select_game_type;
    kit.text(screen, "title", {{0, 860}, {1000, 130}}, 92, "CHOOSE A GAME");
    float y = 520;
    for (const choice& type : game_types) {
        add_wide_card(kit, screen, {{0, y}, {980, 340}}, type, 44);
        // Cards 340 high at steps of 400 leave 60 between them, with the last at 520 - 3 * 400 =
        // -680.
        y -= 400;
    }
}

}  // namespace

void build_mode_choices(const menu_kit& kit) {
    build_modes_popup(kit);
    build_word_equation_popup(kit);
    build_game_type_screen(kit);
}

}  // namespace we
