/*
 * Builds the parts of a level list: the preview of a level, the template of a list item and the
 * panel that offers to skip a pack. The preview and the template hold alternatives side by side,
 * such as a picture, several pictures or a text clue, and the code that fills them shows those
 * that suit the level. Places that depend on the reading direction go through mirror_places or
 * come as a pair.
 */
#include "scene/lists/level_list_pieces.h"

#include "levels/level_item.h"
#include "scene/list_furniture.h"
#include "scene/reading_direction.h"
#include "services/game_language.h"

namespace we {
namespace {

// Twelve marks of 52 with gaps of 20 take 844 of the row's 1000.
constexpr int most_word_marks = 12;

/// A white card that shows a picture on its child "Image".
node add_picture_card(node parent, std::string_view name, frame where) {
    const node card = add_tile(parent, name, where);
    card.child("Text").destroy();
    // Replaces the tile's narrower anchors, so the picture covers 84 percent of the card each way.
    card.child("Image").set_anchors(vec2{0.08f}, vec2{0.92f});
    return card;
}

node add_six_pictures(node holder, vec2 at) {
    const node group = add_group(holder, "six_picture", {at, {1000, 680}});
    // The cards get no frame of their own, as the grid sets their cells: three columns take 956 of
    // the 1000, and two rows 648 of the 680.
    for (int picture = 1; picture <= 6; ++picture) add_picture_card(group, "picture " + std::to_string(picture), {});
    return group.set_layout(grid_layout{.cell = {300, 310}, .spacing = vec2{28}, .columns = 3});
}

node add_word_marks(node holder, vec2 at) {
    const node row = add_group(holder, "how_many_words_for_solve", {at, {1000, 60}});
    for (int mark = 0; mark < most_word_marks; ++mark) add_box(row, "mark", {.size = vec2{52}}, {.radius = 26});
    return row.set_layout(horizontal_layout{.spacing = 20});
}

/// One to five pictures in the room of one.
void add_icon_groups(node item, vec2 at, game_language& language) {
    struct arrangement {
        float side;
        int columns;
    };
    // The entry at index n - 1 is for n icons. Each must fit into 290 by 210 with its gaps: two
    // icons take 264 across, and five take 280 by 180.
    constexpr arrangement arrangements[most_item_icons] = {{180, 1}, {128, 2}, {100, 2}, {100, 2}, {88, 3}};
    int count = 0;
    for (const auto [side, columns] : arrangements) {
        const node group = add_group(item, std::to_string(++count) + " icons", {at, {290, 210}});
        for (int icon = 0; icon < count; ++icon) add_picture(group, "icon", {});
        const grid_layout rule{.cell = vec2{side}, .spacing = {8, 4}, .columns = columns, .center_last_row = true};
        // The places are worked out at once and the layout is then switched off, so that it can't
        // undo the mirroring that follows.
        group.set_layout(rule).lay_out_now().enable_layout(false);
        mirror_places(language, group.children());
    }
}

}  // namespace

level_preview_view add_level_preview(node screen, node holder, const preview_layout& layout) {
    // Unlike sample_square, this one is flat, and its picture fills it to the edge with the same
    // rounded corners. Both templates hang from the screen, outside the preview's holder.
    const node tile = add_tile(screen, "sample_square_2", {}).set_box({.fill = style::white, .radius = 20}).hide();
    tile.child("Image").fill_parent().set_image({.fill = true, .radius = 20});
    const node clue_text =
        add_label(holder, "clue_text", {{0, 490}, {920, 440}}, 96, style::violet).set_box(style::card);
    return {
        .title_level_number = add_label(holder, "title_level_number", {{0, style::title_y}, {900, 96}}, style::heading),
        .title_subject =
            add_label(holder, "title_subject", {{0, style::subtitle_y}, {900, 64}}, style::detail, style::soft_ink),
        .clue_text = clue_text,
        .one_picture = add_picture_card(holder, "one_picture", layout.picture),
        .six_picture = add_six_pictures(holder, {0, 460}),
        .parts_for_word_equation = add_group(holder, "parts_for_word_equation", layout.parts),
        .sample_square = add_tile(screen, "sample_square", {}).hide(),
        .sample_square_2 = tile,
        .tile_colors = style::block_colours,
        .how_many_words_for_solve = add_word_marks(holder, {0, 130}),
        .solved_words = style::green,
        .not_solved_words = style::ink.with_alpha(0.2f),
    };
}

node add_level_item_template(node screen, game_language& language) {
    const node item = add_list_item_template(screen);
    const frame middle{{0, 42}, {190, 190}};
    const frame caption{{0, -104}, {280, 56}};

    // These share one place, as do the captions below, because an item shows only what its level
    // needs.
    for (const auto* name : {"Image", "picture", "one picture"}) add_picture(item, name, middle);
    add_icon_groups(item, middle.at, language);
    add_label(item, "clue", {middle.at, {270, 190}}, style::body, style::violet);
    add_label(item, "Text clue", {{0, 6}, {270, 250}}, style::body);
    language.bind(add_label(item, "sign", middle, 150, style::orange), "?");
    for (const auto* name : {"Text", "Text =", "Text one picture"}) add_label(item, name, caption, style::detail);

    add_icon(item, "Lock", middle.at, 130, icon::lock, style::faint_ink);
    add_label(item, "Text number", caption, style::detail, style::soft_ink);
    language.bind(add_label(item, "Text lock", caption, style::detail, style::soft_ink), "LOCKED");
    // The same small picture for either reading direction, in opposite upper corners, so no
    // mirroring is needed here.
    add_picture(item, "Image mini ltr", {{-104, 108}, vec2{72}});
    add_picture(item, "Image mini rtl", {{104, 108}, vec2{72}});

    // A copy of the template starts blank, and whoever fills it must show each child that it uses.
    for (const node& child : item.children()) child.hide();
    return item;
}

pass_pack_view add_pass_pack_panel(node screen, game_language& language) {
    constexpr float height = 250;
    // Half the height above the canvas's lower edge, so that the panel rests on the bottom of the
    // screen.
    const node panel = add_group(screen, "pass_pack", {{0, (height - canvas_size.y) / 2}, {canvas_size.x, height}});
    add_box(panel, "card", {{0, 8}, {1040, 200}}, style::card);
    language.bind(add_label(panel, "title", {{-340, 14}, {300, 150}}, style::detail), "SKIP THIS PACK");

    const auto add_offer = [&](const char* name, float x, color fill, const char* symbol, const char* amount_name) {
        // The amount comes first and its picture after it, as in every amount of the game.
        const node button = add_button(panel, name, {{x, 14}, {310, 140}}, fill);
        add_picture(button, "Image", {{84, 7}, vec2{80}}, symbol);
        // The button's "Text" is renamed, so from here on it is found only under amount_name. At
        // 160 wide it ends at 32, and the picture begins at 44.
        const node amount =
            button.child("Text").set_name(amount_name).set_size({160, 100}).set_anchored_position({-48, 7});
        mirror_places(language, button.children());
        return amount;
    };
    const node price = add_offer("pass_pack_with_coin_button", 0, style::teal, "ui coin", "amount");
    const node videos = add_offer("pass_pack_with_ad_button", 335, style::violet, "ui video", "pass_pack_ads_count");
    // Mirrors the title and the offers as wholes; add_offer has already mirrored the inside of
    // each button.
    mirror_places(language, panel.children());
    // add_offer returns the amount's label, and its parent is the button itself.
    return {panel.hide(), price.parent(), videos.parent(), videos};
}

}  // namespace we
