/*
 * Builds the screens on which a player picks a level and hands their nodes to `level_list_screen`.
 * `add_level_list` lays out what the lists share and returns it as a view; the pack builder passes
 * this on as it is, while the mode builder first adds a counter and, for some profiles, an icon
 * card. `transitions_of` reads the finished view to say which nodes leave and which way. Mode
 * lists also get a row of extra buttons, run by `mode_buttons`. Positions are measured from a few
 * shared heights, so changing one of them moves its neighbours too.
 */
#include "scene/lists/level_lists.h"

#include "levels/level_list_screen.h"
#include "levels/mode_buttons.h"
#include "scene/list_furniture.h"
#include "scene/lists/level_list_pieces.h"
#include "scene/reading_direction.h"
#include "scene/scene_parts.h"
#include "services/game_services.h"

namespace we {
namespace {

constexpr float play_y = -50;
constexpr float sheet_top = -190;
constexpr float counter_height = 150;
constexpr color current_level = rgb(0xFFF4E8);
const vec2 out_at_the_side{canvas_size.x, 0};
/// Below, so that it never passes under the coins and gems on the bar above every screen.
const vec2 out_at_the_bottom{0, -canvas_size.y};

// The two frames overlap here (the picture covers heights 205 to 815, the parts 101 to 811), so
// this layout suits a list that shows one or the other.
const preview_layout picture_or_parts{.picture = {{0, 510}, {600, 610}}, .parts = {{0, 456}, {1050, 710}}};
// Here both can be seen at once: the picture ends at 700 - 132 = 568, just above the parts' upper
// edge at 312 + 250 = 562.
const preview_layout picture_over_parts{.picture = {{0, 700}, {258, 264}}, .parts = {{0, 312}, {1050, 500}}};

level_list_view add_level_list(node screen, game_language& language, const preview_layout& layout, float grid_top) {
    const node preview = add_group(screen, "preview", {});
    add_list_sheet(screen, sheet_top);
    const node content = add_list_scroll(screen, "levels_items_part", grid_top);
    // With the pivot on the upper edge, `grid_top` sets where the scroll area begins, whatever its
    // height.
    content.parent().set_pivot({0.5f, 1}).set_anchored_position({0, grid_top});
    const node play = add_play_button(screen, play_y);
    language.bind(play.child("Text"), "PLAY");
    return {
        .screen = screen,
        .levels_items_part = content,
        .item_template = add_level_item_template(screen, language),
        .color_of_current_level = current_level,
        .play = play,
        .preview = add_level_preview(screen, preview, layout),
        .pass = add_pass_pack_panel(screen, language),
    };
}

// The view has no field for the preview's holder, so it is found as the parent of the equation's
// parts. They must stay directly under the node that is to slide.
list_transitions transitions_of(const level_list_view& view) {
    const node preview = view.preview.parts_for_word_equation.parent();
    return {{view.play}, {{view.levels_items_part, out_at_the_side}, {preview, out_at_the_bottom}}};
}

// Pack lists have no counter, so their grid starts right at the sheet's top.
void build_pack_levels(game_services& services, scene_parts& parts, node screen, const level_list_profile& profile) {
    const auto view = add_level_list(screen, services.language, picture_or_parts, sheet_top);
    parts.make<level_list_screen>(services, profile, view, transitions_of(view));
}

mode_buttons_view add_mode_buttons(node screen, game_language& language, float counter_y) {
    // The two side buttons share the play button's height; each is 226 wide, so at -400 the left
    // one covers -513 to -287.
    const auto beside_play = [&](const char* name, float x, color fill, icon shape, const char* caption) {
        const node button = add_stacked_button(screen, name, {{x, play_y}, {226, 172}}, fill, shape);
        language.bind(button.child("Text"), caption);
        return button;
    };
    const mode_buttons_view view{
        .screen = screen,
        .leaderboard_button = add_icon_button(screen, "leaderboard_button", {440, counter_y}, icon::bar_chart),
        .classified_button = beside_play("classified_button", -400, style::teal, icon::grid, "TOPICS"),
        .daily_puzzle_button_2 = beside_play("daily_puzzle_button_2", 400, style::violet, icon::calendar, "DAILY"),
    };
    mirror_places(language, {view.leaderboard_button, view.classified_button, view.daily_puzzle_button_2});
    return view;
}

void build_mode_levels(game_services& services, scene_parts& parts, node screen, const level_list_profile& profile) {
    // Only a preview made of parts alone can use the large picture frame; other kinds get the
    // small picture above the parts.
    const auto& layout = profile.kind->preview == preview_style::parts ? picture_or_parts : picture_over_parts;
    // The grid starts lower to leave a strip for the counter: -190 - 150 - 20 = -360. The view is
    // not const because fields are added below, and they must be set before the screen is made
    // from it.
    auto view = add_level_list(screen, services.language, layout, sheet_top - counter_height - 20);
    // The middle of that strip, -190 - 75 - 20 = -285, shared by the counter and the leaderboard
    // button.
    const float counter_y = sheet_top - counter_height / 2 - 20;
    view.completed_levels =
        add_label(screen, "completed_levels", {{0, counter_y}, {700, 70}}, style::detail, style::soft_ink);
    if (profile.icon_board) {
        // The icon card is a copy of the picture card under the same parent, so it starts with the
        // same look and only needs its own name.
        const node card = view.preview.one_picture;
        view.preview.one_icon = card.copy_to(card.parent()).set_name("one_icon");
    }
    parts.make<level_list_screen>(services, profile, view, transitions_of(view));
    parts.make<mode_buttons>(services, add_mode_buttons(screen, services.language, counter_y));
}

}  // namespace

void build_level_lists(game_services& services, scene_parts& parts) {
    const auto& screens = services.context.screens;
    build_pack_levels(services, parts, screens.levels, levels_display);
    build_pack_levels(services, parts, screens.levels__, levels_display__);
    build_pack_levels(services, parts, screens.levels_tile_puzz, levels_display_tile_puzz);
    build_mode_levels(services, parts, screens.a_clue_levels, levels_display_a_clue);
    // This list's screen is added here, on the screen layer; the other lists use screens that the
    // context already holds.
    build_mode_levels(services, parts, add_screen(screens.screen_layer, "topiced_levels"), levels_display_topiced);
    build_mode_levels(services, parts, screens.master_levels, levels_display_master);
    build_mode_levels(services, parts, screens.pro_levels, levels_display_pro);
}

}  // namespace we
