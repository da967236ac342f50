/*
 * Builds what the game screens share: titles, hint buttons, status texts, and the board with its
 * row and sheet of parts. The status texts must exist before the board, because add_board finds
 * the status line as the parent of text_for_doing. Most objects get their place once, while the
 * sheet, the status line and the row are placed by make_room, which add_board returns for use with
 * each board layout.
 */
#include "scene/game_furniture.h"

#include <algorithm>
#include <utility>

#include "scene/reading_direction.h"
#include "services/game_language.h"

namespace we {
namespace {

constexpr float board_width = 1050;
constexpr float sheet_width = 1089;
constexpr float sheet_bottom = -905;
constexpr float sheet_padding = 40;
// Puts grid_bottom, measured inside the parts panel, exactly sheet_padding above the bottom of the
// sheet.
constexpr float parts_panel_y = sheet_bottom + sheet_padding - grid_bottom;
constexpr float status_height = 100;
constexpr float gap_under_row = 36;
constexpr color wrong_ink = rgb(0xE5484D);

node add_sample_sign(node screen) {
    const node sign = screen.add_child("sample_sign").hide();
    add_label(sign, "Text", {}, 96).fill_parent({0, -20});
    return sign;
}

/// Empty squares are drawn at about half opacity, which this look makes up for.
box empty_square() {
    box look = style::empty_slot;
    look.fill.a *= 2;
    look.border_color.a *= 2;
    return look;
}

}  // namespace

level_titles add_level_titles(node screen) {
    return {
        .title_level_number = add_label(screen, "title_level_number", {{0, style::title_y}, {900, 90}}, style::heading),
        .title_pack_name =
            add_label(screen, "title_pack_name", {{0, style::subtitle_y}, {1000, 60}}, style::detail, style::soft_ink),
        .level_code = add_label(screen, "level_code", {{0, -1195}, {1000, 36}}, 28, style::soft_ink).hide(),
    };
}

hint_buttons add_hint_buttons(game_language& language, node screen, hint_set set) {
    const bool pair = set == hint_set::add_and_remove;
    const vec2 size{pair ? 340 : 250, 216};
    const float pitch = size.x + (pair ? 30 : 18);
    // Starts at the leftmost centre. A pair stands at -185 and 185, and four buttons at -402,
    // -134, 134 and 402.
    float x = (pair ? -0.5f : -1.5f) * pitch;
    const auto add = [&](const char* name, color fill, icon shape) {
        // exchange hands out the current x and moves it on by one pitch, so the order of the calls
        // to add is the order of the buttons.
        return add_stacked_button(screen, name, {{std::exchange(x, x + pitch), style::hint_bar_y}, size}, fill, shape);
    };

    hint_buttons buttons;
    buttons.hint_button_add = add("hint_button_add", style::orange, icon::lightbulb);
    buttons.hint_button_remove = add("hint_button_remove", style::teal, icon::magic_wand);
    language.bind(buttons.hint_button_add.child("Text"), "ADD");
    if (!pair) {
        // Both sets of four use the same button here; only its icon and caption differ.
        const bool resets = set == hint_set::with_reset;
        buttons.hint_button_pass = add("hint_button_pass", style::violet, icon::skip);
        buttons.hint_button_change = add("hint_button_change", style::teal, resets ? icon::reset : icon::swap);
        language.bind(buttons.hint_button_pass.child("Text"), "PASS");
        language.bind(buttons.hint_button_change.child("Text"), resets ? "RESET" : "CHANGE");
    }
    // In reading order, the hint most used first. A pair leaves the last two empty.
    mirror_places(language, {buttons.hint_button_add, buttons.hint_button_remove, buttons.hint_button_pass,
                             buttons.hint_button_change});
    return buttons;
}

status_texts add_status_texts(game_language& language, node screen, std::string instruction,
                              std::string first_level_instruction) {
    const node line = add_group(screen, "status_line", {});
    // The texts share one place and start hidden, so that one at a time can be shown.
    const auto add = [&](const char* name, float text_size, color ink) {
        return add_label(line, name, {.size = {980, status_height}}, text_size, ink).hide();
    };
    return {
        .text_for_doing = language.bind(add("text_for_doing", 50, style::soft_ink), std::move(instruction)),
        .text_for_doing_level_1 =
            language.bind(add("text_for_doing_level_1", 46, style::soft_ink), std::move(first_level_instruction)),
        .text_for_wrong = language.bind(add("text_for_wrong", style::body, wrong_ink), "NOT QUITE. TRY AGAIN!"),
        .text_for_correct = add("text_for_correct", style::heading, style::teal.darkened(0.85f)),
    };
}

board_objects add_board(node screen, const status_texts& status, row_planner plan_row) {
    // Position and scale go on this outer node, so both equation groups under it move and grow
    // together.
    const node zoom = add_group(screen, "equation_zoom", {});
    const node holder = add_group(zoom, "equation_holder", {});
    const node rest =
        add_group(screen, "parts_for_word_equation_fake_for_width", {{0, parts_panel_y}, {board_width, 0}});
    const node panel = add_group(screen, "parts_panel", {.at = {0, parts_panel_y}});
    // The pivot at the bottom middle keeps the lower edge still, and a new height moves only the
    // top.
    const node sheet = add_box(panel, "sheet", {}, style::sheet).set_pivot({0.5f, 0});
    sheet.set_anchored_position({0, sheet_bottom - parts_panel_y});

    // Captures by value, since the function is kept in the returned board_objects and runs after
    // add_board has ended.
    const auto make_room = [=, line = status.text_for_doing.parent()](const board_layout& layout) {
        const float top = parts_panel_y + layout.grid.bounds().max.y + sheet_padding;
        sheet.set_size({sheet_width, top - sheet_bottom});

        const float under_row = gap_under_row + status_height;
        const row_plan plan = plan_row(layout, top + under_row);
        // A row taller than planned, once scaled, gets its full height.
        const float height = std::max(plan.height, layout.row.size.y * plan.scale);
        // Half of the spare height goes below the status line. With a top of -300, a ceiling of
        // 200 and a height of 250, 114 is spare: the floor is -243, the row is centred at 18, and
        // 57 stays free above it. With nothing to spare the line stands right on the sheet, and a
        // row that is too tall extends upwards, past the ceiling.
        const float floor = top + std::max(0.f, plan.ceiling - top - under_row - height) / 2;
        line.set_anchored_position({0, floor + status_height / 2});
        zoom.set_anchored_position({0, floor + under_row + height / 2}).set_scale(plan.scale);
    };
    return {
        .equation = add_group(holder, "equation", {}),
        .equation_fake_1 = add_group(holder, "equation_fake_1", {}),
        .parts_for_word_equation = add_group(panel, "parts_for_word_equation", {}),
        .parts_for_word_equation_fake = add_group(panel, "parts_for_word_equation_fake", {}),
        .parts_for_word_equation_fake_for_width = rest,
        .sample_square = add_tile(screen, "sample_square", {.size = vec2{200}}).hide(),
        .sample_sign = add_sample_sign(screen),
        .empty_square = empty_square(),
        .make_room = make_room,
    };
}

}  // namespace we
