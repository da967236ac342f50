/*
 * Builds three screens that list packs: topics, tiles and mixed. add_pack_list lays out what they
 * share, a preview above the pack browser and a dressed item template; the builders then add their
 * own marks to the template and pictures to the preview. A packs_display takes over the result,
 * with a topic_presenter for topics and tiles and a mixed_presenter for the mixed list. Some nodes
 * are found again by name or as children of a group, so the steps that create them must run first.
 */
#include "packs/mixed_presenter.h"
#include "packs/packs_display.h"
#include "packs/topic_presenter.h"
#include "scene/packs/pack_furniture.h"
#include "scene/packs/pack_screens.h"
#include "scene/reading_direction.h"
#include "scene/scene_parts.h"
#include "services/game_services.h"

namespace we {
namespace {

const frame item_art{{0, 56}, {270, 176}};
const vec2 item_corner{-126, 129};
const vec2 preview_card{384, 396};

struct pack_list_objects {
    pack_preview_objects preview;
    pack_browser_objects browser;
};

/// Badges sit in the corner where an item's reading starts.
void dress_item(node item, game_language& language) {
    // dress_mixed_item looks this group up again by the name "art".
    add_picture(add_group(item, "art", item_art), "Image", {.size = {230, item_art.size.y}});
    add_line(item, "Text", {{0, -64}, {280, 60}}, style::detail);
    add_line(item, "progress", pack_layout::item_state, pack_layout::item_state_size, style::teal);
    const node lock = add_group(item, "lock", {.size = list_item_size});
    // This line has exactly the frame of "progress", so only one of the two can be readable at a
    // time.
    add_line(lock, "Text", pack_layout::item_state, pack_layout::item_state_size, style::violet);
    // add_badge returns its disc hidden. Showing it here leaves it to the lock group alone whether
    // the badge is seen.
    mirror_places(language,
                  {add_badge(lock, "badge", item_corner, pack_layout::corner_badge, style::violet, icon::lock).show()});
    add_badge(item, "hard", item_art.at, 116, style::faint_ink, icon::lock);
    add_badge(item, "check", item_art.at, 150, style::green, icon::check);
}

node add_pack_number(node item, vec2 at, float size) {
    const node badge = add_badge(item, "pack number", at, size, style::teal, icon::none);
    // The sizes follow the disc: 68 gives a label 54.4 wide with text up to about 42, and 140
    // gives 112 and about 87.
    add_line(badge, "Text", {.size = vec2{size * 0.8f}}, size * 0.62f, style::white);
    return badge;
}

node add_bonus_button(node screen, game_language& language) {
    const node button =
        add_button(screen, "go_to_bonus_button", {{0, pack_layout::action_y}, {640, 172}}, style::violet);
    add_picture(button, "gift", {{-236, 8}, vec2{104}}, "ui gift");
    // The text spans -164 to 276, which keeps it 20 clear of the gift, whose end is at -184.
    language.bind(button.child("Text").set_size({440, 100}).set_anchored_position({56, 7}), "BONUS LEVEL");
    mirror_places(language, button.children());
    return button;
}

/// `more_controls` pop in and out with the others.
pack_list_objects add_pack_list(node screen, game_language& language, std::vector<node> more_controls = {}) {
    // The preview is built before the browser, which needs its nodes for the slides. Its play
    // field can be filled only afterwards, from the button that the browser makes.
    const float counters_y = pack_layout::counters_y;
    pack_preview_objects preview{
        .one_picture = add_group(screen, "one_picture", pack_layout::preview),
        .title_subject = add_line(screen, "title_subject", pack_layout::title, 78),
        // The pack's number heads the preview, as large as the progress under it and clear of the top bar.
        .title_pack_details =
            add_line(screen, "title_pack_details", {{0, 980}, {500, 60}}, style::detail + 4, style::soft_ink),
        .pack_details = add_line(screen, "pack_details", pack_layout::details, style::detail, style::soft_ink),
        .middle_text = add_middle_text(screen),
        .go_to_bonus_button = add_bonus_button(screen, language),
        .completed_packs = add_line(screen, "completed_packs", {{-246, counters_y}, {480, 56}},
                                    pack_layout::counter_size, style::soft_ink),
        .open_packs =
            add_line(screen, "open_packs", {{246, counters_y}, {480, 56}}, pack_layout::counter_size, style::soft_ink),
        .play_more =
            add_line(screen, "play_more", {{0, counters_y}, {1000, 56}}, pack_layout::counter_size, style::violet)};
    // This line lies across both counters, which span -486 to -6 and 6 to 486, so it cannot be
    // read together with them.
    language.bind(preview.play_more, "PLAY MORE TO OPEN NEW PACKS");
    mirror_places(language, {preview.completed_packs, preview.open_packs});
    more_controls.insert(more_controls.end(), {preview.go_to_bonus_button, preview.middle_text, preview.completed_packs,
                                               preview.open_packs, preview.play_more});
    auto browser =
        add_pack_browser(screen, language,
                         {preview.one_picture, preview.title_subject, preview.title_pack_details, preview.pack_details},
                         std::move(more_controls));
    preview.play = browser.play;
    dress_item(browser.item_template, language);
    return {preview, std::move(browser)};
}

/// A small button beside the preview that leads to another way of playing.
node add_shortcut(game_services& services, std::string_view name, float x, icon shape, std::string action) {
    // The button goes on the topic packs screen whatever the caller, so other lists cannot use
    // this function as it is.
    const node button = add_icon_button(services.context.screens.packs, name, {x, 640}, shape);
    button.child("icon").set_text_color(style::violet);
    return button.on_tap(
        [&context = services.context, action, button] { context.navigation->do_button(action, button); });
}

void add_picture_card(node one_picture) {
    add_box(one_picture, "card", {.size = preview_card}, style::card);
    add_picture(one_picture, "Image", {{0, 6}, vec2{300}});
}

void make_topic_list(game_services& services, scene_parts& parts, const pack_list_profile& profile, topic_look look,
                     const pack_list_objects& objects) {
    const node item = objects.browser.item_template;
    // Number and gift take opposite corners: the number is at x 126, the gift at -118, nearly
    // where the lock's badge sits.
    const node number = add_pack_number(item, {-item_corner.x, item_corner.y}, pack_layout::corner_badge);
    const node gift = add_picture(item, "bonus", {item_corner + vec2{8, -6}, vec2{80}}, "ui gift");
    // An unlocked pack has no play button: the prompt points to this mark on its item instead.
    const node play_mark =
        add_badge(add_group(item, "selected", {}), "play mark", {98, 26}, 96, style::orange, icon::play);
    mirror_places(services.language, {number, gift, play_mark});
    add_picture_card(objects.preview.one_picture);
    add_icon(objects.preview.middle_text, "arrow", {0, -84}, 110, icon::expand_more, style::violet);
    parts.make<packs_display>(services, profile, objects.browser, objects.preview,
                              std::make_unique<topic_presenter>(services, look, objects.preview));
}

void build_topics(game_services& services, scene_parts& parts) {
    // Made before the list, because add_pack_list takes them in among its controls.
    const std::vector<node> shortcuts{
        add_shortcut(services, "daily_puzzle_button_2", -440, icon::calendar, "daily puzzle"),
        add_shortcut(services, "unclassified_button", 440, icon::grid, "unclassified")};
    mirror_places(services.language, shortcuts);
    const auto objects = add_pack_list(services.context.screens.packs, services.language, shortcuts);
    make_topic_list(services, parts, topic_packs, look_of_topics, objects);
}

void build_tiles(game_services& services, scene_parts& parts) {
    const auto objects = add_pack_list(services.context.screens.tile_puzz_packs, services.language);
    make_topic_list(services, parts, tile_packs, look_of_tile_packs, objects);

    // The pieces, then the picture that they make.
    const node one_picture = objects.preview.one_picture;
    // Only the card and picture from make_topic_list are children yet, so this loop must stay
    // after that call and before the additions below. The card then spans 78 to 462 and the tiles
    // -462 to -78, with the sign, 120 wide, between them.
    for (const node& part : one_picture.children()) part.set_anchored_position(part.anchored_position() + vec2{270, 0});
    add_line(one_picture, "sign", {.size = vec2{120}}, 110).set_text("=");
    const node tiles = add_group(one_picture, "tiles", {{-270, 0}, preview_card});
    // Two tiles and a gap make 2 x 186 + 12 = 384 by 2 x 192 + 12 = 396, exactly the size of the
    // card.
    repeat_in_grid(add_tile(tiles, "tile", {.size = {186, 192}}), 4, 2, 12);
    // There are four tiles, so the indexing holds for at most four block colours; with fewer, the
    // remaining tiles keep the fill they have.
    for (std::size_t piece = 0; piece < style::block_colours.size(); ++piece) {
        tiles.children()[piece].set_fill(style::block_colours[piece]);
    }
    // Read from the right, the pieces still come first. They keep their order, for they make a picture.
    mirror_places(services.language, one_picture.children());
}

void add_mixed_panels(node one_picture, game_language& language) {
    const vec2 whole = pack_layout::preview.size;
    const auto add_tiles = [&](const char* name, frame where, vec2 tile, int count, int columns) {
        repeat_in_grid(add_tile(add_group(one_picture, name, where), "tile", {.size = tile}), count, columns, 14);
    };
    add_tile(one_picture, "picture", {.size = preview_card});
    add_tile(one_picture, "clue", {.size = preview_card}).child("Image").set_picture(picture("ui speech"));
    add_tiles("a clue", {.size = whole}, {240, 250}, 4, 4);
    add_tiles("master", {.size = whole}, {124, 128}, 21, 7);
    add_group(one_picture, "equation", {{0, 132}, {600, 120}});
    // Two rows fill the height of this frame: 2 x 120 + 14 = 254. Its top at 51 stays under the
    // equation, which ends at 72.
    add_tiles("pro", {{0, -76}, {whole.x, 254}}, {116, 120}, 12, 6);
    lay_out_in_reading_order(language,
                             {one_picture.child("a clue"), one_picture.child("master"), one_picture.child("pro")});
}

void dress_mixed_item(node item) {
    add_pack_number(item, item_art.at, 140);
    const node art = item.child("art");
    const node icon_slot =
        add_group(add_group(art, "4 icons packs", {.size = item_art.size}).hide(), "icon", {.size = vec2{86}});
    add_picture(icon_slot, "Image", {.size = icon_slot.size()});
    // Two rows of 86 and a gap of 4 make 176, the height of the art.
    repeat_in_grid(icon_slot, 4, 2, 4);
    // The words sit below the corner badge, which would otherwise cover a long word's first letter, with room
    // between their lines for the tall letters and the tails of Farsi.
    const node clues = add_box(art, "3 clues", {{0, -18}, {228, 140}}, {.fill = style::mist, .radius = 28}).hide();
    // Three lines of 38 and two gaps of 13 fill the box: 114 + 26 = 140.
    repeat_in_grid(add_line(clues, "clue", {.size = {216, 38}}, style::detail), 3, 1, 13);
}

node add_invitation(node screen, game_language& language) {
    const node invitation = add_line(screen, "title_subject_2", {{0, 440}, pack_layout::title.size}, 78);
    float x = -310;
    for (const char* name : {"ui picture sums", "ui jigsaw", "ui word"}) {
        // The tiles form a fan: the middle one is upright and 30 higher, the outer ones turn by
        // 310 / 40 = 7.75 in opposite directions. Comparing x with 0 is exact, for -310 + 310
        // leaves no rounding error.
        add_tile(invitation, "kind", {{x, x == 0 ? 320 : 290}, {270, 280}})
            .set_rotation(-x / 40)
            .child("Image")
            .set_picture(picture(name));
        x += 310;
    }
    // Only the tiles are children at this point; the arrow is added later and stays in the middle.
    mirror_places(language, invitation.children());
    add_icon(invitation, "arrow", {0, -180}, 130, icon::expand_more, style::orange);
    return invitation;
}

void build_mixed(game_services& services, scene_parts& parts) {
    const node screen = services.context.screens.packs__;
    // The invitation must exist before add_pack_list, which takes it as one of the controls that
    // pop.
    const mixed_preview_objects mixed{
        .title_subject_2 = add_invitation(screen, services.language),
        .sample_square = add_tile(screen, "sample_square", {}).set_box(style::empty_slot).hide(),
        .sample_sign = add_group(screen, "sample_sign", {}).hide(),
        .pic_eq_icon = picture("ui picture sums"),
        .tile_puzzle_icon = picture("ui jigsaw"),
        .a_word_icon = picture("ui word")};
    add_line(mixed.sample_sign, "Text", {.size = vec2{80}}, style::heading);
    const auto objects = add_pack_list(screen, services.language, {mixed.title_subject_2});
    add_mixed_panels(objects.preview.one_picture, services.language);
    // The mixed list does not go through make_topic_list, so its items carry the number on the art
    // instead of in a corner, and have no gift or play mark.
    dress_mixed_item(objects.browser.item_template);
    parts.make<packs_display>(services, mixed_packs, objects.browser, objects.preview,
                              std::make_unique<mixed_presenter>(services, objects.preview, mixed));
}

}  // namespace

void build_pack_lists(game_services& services, scene_parts& parts) {
    build_topics(services, parts);
    build_tiles(services, parts);
    build_mixed(services, parts);
}

}  // namespace we
