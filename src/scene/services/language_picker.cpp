/*
 * Builds the language popup: a note, a row with one card per language record, and a confirm button
 * that carries a flag of its own. The nodes go to a language_controller, which also gets a
 * callback that changes the language through the navigation.
 */
#include "scene/reading_direction.h"
#include "scene/services/service_scenes.h"
#include "services/game_services.h"
#include "services/language_controller.h"

namespace we {
namespace {

node add_flag(node parent, std::string_view name, frame where, const picture& flag) {
    // The corners scale with the flag: a height of 188 gives a radius of 23.5, one of 68 gives
    // 8.5.
    return add_group(parent, name, where).set_image({.source = flag, .fill = true, .radius = where.size.y / 8});
}

node add_language_card(node row, const language_font_and_font_size& record) {
    const node card = add_box(row, record.language, {.size = {380, 390}}, {.fill = style::mist, .radius = 44});
    add_flag(card, "flag", {{0, 55}, {282, 188}}, record.flag);
    add_label(card, "name", {{0, -115}, {330, 90}}, 60).set_text(record.own_name);
    return card.set_outline(style::selection);
}

}  // namespace

void build_language_picker(game_services& services, scene_parts& parts) {
    auto& context = services.context;
    const node panel = add_closable_panel(services, context.screens.language, {950, 1060}, "LANGUAGE");
    services.language.bind(add_label(panel, "note", {{0, -130}, {830, 130}}, style::detail, style::soft_ink),
                           "Each language has its own\npuzzles and progress.");

    const node confirm =
        add_captioned_button(services, panel, "select_language", {{0, -360}, {640, 170}}, style::orange, "SELECT");
    // The flag on the button starts with an empty picture.
    language_picker_objects objects{
        .selected_language = add_flag(confirm, "selected_language", {{-225, 7}, {102, 68}}, {}),
        .select_language = confirm};
    const node row = add_group(panel, "flags", {{0, 180}, {860, 400}}).set_layout(horizontal_layout{44});
    // The cards are added in the order of the records, so a flag's index is also its record's
    // index.
    for (const auto& record : services.language.records()) objects.flags.push_back(add_language_card(row, record));
    // Taken after the flag was added, so that the flag is among the children that are mirrored.
    mirror_places(services.language, confirm.children());
    lay_out_in_reading_order(services.language, {row});

    parts.make<language_controller>(context.screens.language, services.language, std::move(objects),
                                    [&context](std::string name) { context.navigation->change_language(name); });
}

}  // namespace we
