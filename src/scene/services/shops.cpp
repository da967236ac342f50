/*
 * Builds the coin shop and the gem shop from the same code, which differs by popup, profile, title
 * and unit picture. A shop is a column of pack rows with a video row beneath them. The buttons and
 * labels of the rows are collected in shop_objects and given to a shop_controller.
 */
#include "scene/reading_direction.h"
#include "scene/services/service_scenes.h"
#include "services/game_services.h"
#include "services/shop_controller.h"

namespace we {
namespace {

constexpr float first_row_y = 530;
// Rows are 196 high, so 24 stays free between them. Row 0 stands at 530, row 1 at 310, row 5 at
// -570.
constexpr float row_pitch = 220;

node add_row(node panel, std::size_t index) {
    const frame where{{0, first_row_y - row_pitch * static_cast<float>(index)}, {850, 196}};
    return add_box(panel, "row", where, {.fill = style::mist, .radius = 44});
}

/// The heaps grow with the packs, from one coin or gem to five.
void add_heap(node row, std::string_view unit, std::size_t pack) {
    // Indexed by pack, from 0: the entry for pack 2 holds three places.
    const std::vector<vec2> heaps[packs_in_a_shop] = {
        {{0, 0}},
        {{-24, 10}, {24, -10}},
        {{0, 26}, {-36, -22}, {36, -22}},
        {{0, 38}, {-46, 0}, {46, 0}, {0, -36}},
        {{-30, 28}, {30, 28}, {-56, -24}, {56, -24}, {0, -30}},
    };
    const node heap = add_group(row, "heap", {{-305, 0}, {160, 160}}).set_scale(0.88f);
    // Units shrink as the heap grows: 120 across for pack 0, 88 for pack 4.
    const vec2 unit_size{120 - 8 * static_cast<float>(pack)};
    for (const vec2 place : heaps[pack]) add_picture(heap, "unit", {place, unit_size}, unit);
}

shop_row add_offer(game_services& services, node row, std::string_view button_name, color fill, const char* caption) {
    // Wide enough for Farsi's «تماشا کن» at the size of its neighbours' «خرید», the amount taking what is left.
    const node button = add_captioned_button(services, row, button_name, {{226, 0}, {340, 136}}, fill, caption);
    // A caption of two words, such as Farsi's «تماشا کن», shrinks on its button rather than break in two.
    auto look = button.child("Text").label_look();
    // The look is read, changed in this one setting and written back, which keeps the rest of the
    // button's style.
    look.wrap = false;
    button.child("Text").set_label(look);
    // The label reaches from -220 to 50 and the button begins at 56, so widening either one makes
    // them overlap. The label is left without a text here.
    return {.button = button, .label = add_label(row, "shop_text", {{-85, 0}, {270, 120}}, 68)};
}

void build_shop(game_services& services, scene_parts& parts, node popup, const shop_profile& profile, const char* title,
                std::string_view unit) {
    const node panel = add_closable_panel(services, popup, {950, 1520}, title);
    shop_objects objects;
    for (std::size_t pack = 0; pack < packs_in_a_shop; ++pack) {
        const node row = add_row(panel, pack);
        add_heap(row, unit, pack);
        // The button takes its node name from the pack in the profile.
        objects.packs[pack] = add_offer(services, row, profile.packs[pack].name, style::teal, "BUY");
        mirror_places(services.language, row.children());
        // Mirroring the row moves the heap as a whole, from -305 to 305. The units inside have
        // places relative to the heap and need their own mirroring.
        mirror_places(services.language, row.child("heap").children());
    }
    // An index one past the last pack puts this row directly below the packs.
    const node video_row = add_row(panel, packs_in_a_shop);
    add_picture(video_row, "picture", {{-305, 0}, {130, 130}}, "ui video");
    objects.video = add_offer(services, video_row, "reward_video_button", style::orange, "WATCH");
    mirror_places(services.language, video_row.children());
    parts.make<shop_controller>(services, popup, profile, objects);
}

}  // namespace

void build_shops(game_services& services, scene_parts& parts) {
    const auto& screens = services.context.screens;
    build_shop(services, parts, screens.shop, coin_shop_profile, "COINS", "ui coin");
    build_shop(services, parts, screens.gem_shop, gem_shop_profile, "GEMS", "ui gem");
}

}  // namespace we
