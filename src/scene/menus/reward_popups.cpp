/*
 * Builds the popups that give rewards or announce new packs, series and gifts. build_reward_popups
 * makes the plain ones straight from the kit's dialog and answer helpers, and leaves three richer
 * layouts to functions of their own. Each popup hangs on a screen node taken from kit.screens.
 * Rows of tiles and cards are placed left to right first and mirrored as a finished list
 * afterwards.
 */
#include "scene/menus/menu_kit.h"
#include "scene/reading_direction.h"

namespace we {
namespace {

/// Copies a label under another name, for a text that is shown in place of another.
void add_alternative(const menu_kit& kit, node label, std::string_view name, std::string english) {
    // The copy becomes a sibling of the original under its own name, so the two lie in one place
    // and can still be found separately.
    kit.services.language.bind(label.copy_to(label.parent()).set_name(name), std::move(english));
}

void add_claim_button(const menu_kit& kit, node panel, std::string_view name) {
    // The button's own "Text" is renamed before "OK" is laid over it, so a lookup must ask for
    // "next" or "ok".
    const node next = kit.answer(panel, name, "NEXT").child("Text").set_name("next");
    add_alternative(kit, next, "ok", "OK");
}

/// The game screen puts a copy of the solved row into "equation" and spells it out in "equation text".
void build_solved_equation_reward(const menu_kit& kit) {
    const node panel = kit.panel(kit.screens.pics_mode_reward, {960, 1200}, "WELL DONE!");
    add_alternative(kit, panel.child("title").set_name("title completed"), "title bonus", "BONUS SOLVED!");
    add_picture(panel, "picture", {{0, -25}, vec2{170}}, "ui coin");
    const node message = add_line_label(panel, "message", {{0, -190}, {840, 130}}, style::body);
    // As a child of the message the box is placed from there: -190 + 470 = 280 in the panel. It
    // spans 90 to 470, clear of the picture, whose top is at 60.
    const node answer = add_box(message, "answer", {{0, 470}, {864, 380}}, {.fill = style::mist, .radius = 36});
    add_group(answer, "equation", {{0, 55}, {840, 240}});
    add_line_label(answer, "equation text", {{0, -120}, {810, 90}}, style::body, style::violet);
    add_claim_button(kit, panel, "pics_mode_reward_button");
}

void build_new_series(const menu_kit& kit) {
    const node panel = kit.dialog(kit.screens.new_pack_message, "NEW SERIES!", {});
    const node row = add_group(panel, "Button", dialog_layout::picture);
    // Tiles 188 wide at steps of 204 leave gaps of 16.
    for (const float x : {-306.f, -102.f, 102.f, 306.f})
        add_tile(row, "pack", {{x, 0}, {188, 200}}).set_fill(style::mist);
    mirror_places(kit.services.language, row.children());
    kit.answer(panel, "new_pack_ok", "OK");
}

void build_gift(const menu_kit& kit) {
    const node panel = kit.panel(kit.screens.gift_panel, {960, 760}, "DAILY GIFT");
    kit.text(panel, "message", {{0, 170}, {840, 110}}, style::body, "Pick one of the gifts!");
    float x = -290;
    std::vector<node> gifts;
    for (const char* name : {"gift_1_btn", "gift_2_btn", "gift_3_btn"}) {
        // At x -290, 0 and 290, cards 266 wide stand 24 apart.
        gifts.push_back(kit.card(panel, name, {{x, -110}, {266, 320}}, style::cream));
        add_picture(gifts.back(), "Image", {{0, 6}, vec2{200}}, "ui gift");
        x += 290;
    }
    mirror_places(kit.services.language, std::move(gifts));
}

}  // namespace

void build_reward_popups(const menu_kit& kit) {
    const screen_objects& screens = kit.screens;
    add_claim_button(kit, kit.dialog(screens.level_s_reward, "WELL DONE!", "ui coin"), "claim_level_s_reward_button");
    kit.answer(kit.dialog(screens.daily_puzzle_reward, "WELL DONE!", "ui money bag"),
               "claim_daily_puzzle_s_reward_button", "CLAIM");
    kit.answer(kit.pack_dialog(screens.pack_s_reward, "WELL DONE!"), "claim_pack_s_reward_button", "CLAIM");
    kit.answer(kit.pack_dialog(screens.pack_s_reward__, "WELL DONE!"), "claim_pack_s_reward_button__", "CLAIM");
    kit.answer(kit.dialog(screens.main_pack_s_reward, "WELL DONE!", "ui trophy"), "main_pack_reward_claim", "CLAIM");
    kit.answer(kit.dialog(screens.new_packs_access, "NEW PACKS!", "ui unlock"), "new_access_ok", "OK");
    build_solved_equation_reward(kit);
    build_new_series(kit);
    build_gift(kit);
}

}  // namespace we
