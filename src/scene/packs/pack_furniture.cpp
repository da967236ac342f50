/*
 * Supplies what the pack lists and the series screen share: labels, badges, a helper that
 * multiplies a slot into a grid, and add_pack_browser, which joins sheet, list, tabs, play button
 * and item template into one bundle. Callers build their preview first, since its nodes go into
 * the browser's transitions, and dress the blank item template afterwards.
 */
#include "scene/packs/pack_furniture.h"

#include "scene/reading_direction.h"

namespace we {
namespace {

// With these heights the tabs, 116 high, span -42 to 74, under the sheet's top at 104. The
// counters at pack_layout::counters_y, 56 high, span -104 to -48, just above the list's top.
constexpr float sheet_top = 104;
constexpr float tabs_y = 16;
constexpr float list_top = -116;

node add_tab(node screen, std::string_view name, float x) {
    const vec2 size{270, 116};
    const node tab = add_group(screen, name, {{x, tabs_y}, size});
    auto chosen = style::button(style::teal);
    chosen.edge = 10;
    const auto add_look = [&](const char* look, const box& shape, color ink) {
        // Half the edge lifts the text to the middle of the face above it.
        add_line(add_box(tab, look, {.size = size}, shape), "Text", {{0, shape.edge / 2}, {226, 70}}, style::detail,
                 ink);
    };
    add_look("ul", chosen, style::white);
    add_look("nr", {.fill = style::white, .radius = chosen.radius}, style::ink);
    return tab;
}

node add_view_switch(node screen, game_language& language) {
    const node button = add_box(screen, "hide_show_lock_packs", {{226, tabs_y}, {300, 116}}, style::card);
    // The text takes all the width the icon leaves, for a language's long name of what it lists.
    add_icon(button, "icon", {-122, 6}, 48, icon::swap, style::violet);
    // The text spans -92 to 148, between the icon's end at -98 and the button's at 150.
    add_label(button, "Text", {{28, 6}, {240, 96}}, 42);
    mirror_places(language, button.children());
    return button;
}

}  // namespace

node add_line(node parent, std::string_view name, frame where, float text_size, color ink) {
    return add_group(parent, name, where).set_label({.max_size = text_size, .ink = ink, .wrap = false});
}

node add_middle_text(node screen) {
    return add_line(screen, "middle_text", {{0, pack_layout::action_y + 30}, {1000, 90}}, 60, style::violet);
}

node add_badge(node parent, std::string_view name, vec2 at, float size, color fill, icon shape) {
    const node disc = add_box(parent, name, {at, vec2{size}}, {.fill = fill, .radius = size});
    if (shape != icon::none) add_icon(disc, "icon", {}, size * 0.62f, shape, style::white);
    return disc.hide();
}

node repeat_in_grid(node slot, int count, int columns, float gap) {
    const node grid = slot.parent();
    // Counting starts at 1 because the slot itself is the first. Finish the slot before this call,
    // as later changes to it do not reach the copies.
    for (int made = 1; made < count; ++made) slot.copy_to(grid);
    return grid.set_layout(
        grid_layout{.cell = slot.size(), .spacing = vec2{gap}, .columns = columns, .center_last_row = true});
}

pack_browser_objects add_pack_browser(node screen, game_language& language, const std::vector<node>& preview,
                                      std::vector<node> controls) {
    // Index 0 puts the sheet ahead of the preview parts that callers have already added to the
    // screen.
    add_list_sheet(screen, sheet_top).set_sibling_index(0);
    const node content = add_list_scroll(screen, "packs_items_part", list_top);
    const node play = add_play_button(screen, pack_layout::action_y);
    const node all_button = add_tab(screen, "all_button", -373);
    const node own_button = add_tab(screen, "own_button", -87);
    controls.insert(controls.end(), {play, all_button, own_button});

    const node view_switch = add_view_switch(screen, language);
    const node leaderboard =
        add_icon_button(screen, "leaderboard_button", {448, tabs_y}, icon::bar_chart).set_size({120, 116});
    // The row reaches from -508 to 508, so it keeps the same outer bounds when mirrored.
    mirror_places(language, {all_button, own_button, view_switch, leaderboard});

    // List and preview get offsets of one canvas width in opposite directions. The content's
    // parent is what slides, so the content's own position within it is left alone.
    std::vector<list_transitions::slide> slides{{content.parent(), {canvas_size.x, 0}}};
    for (const node& part : preview) slides.push_back({part, {-canvas_size.x, 0}});
    return {.screen = screen,
            .packs_items_part = content,
            .item_template = add_list_item_template(screen),
            .play = play,
            .all_button = all_button,
            .own_button = own_button,
            .hide_show_lock_packs = view_switch,
            .leaderboard_button = leaderboard,
            .transitions = {std::move(controls), slides}};
}

}  // namespace we
