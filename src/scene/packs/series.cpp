/*
 * Builds the series screen: a preview with a row of topic cards, counters, and the shared pack
 * browser below. build_series fills a series_preview_objects, gives its sliding parts to
 * add_pack_browser, takes the play button back from it, dresses the item template and hands
 * everything to a series_display. One constant sets the number of both the preview's cards and an
 * item's icons.
 */
#include "packs/series_display.h"
#include "scene/packs/pack_furniture.h"
#include "scene/packs/pack_screens.h"
#include "scene/reading_direction.h"
#include "scene/scene_parts.h"
#include "services/game_services.h"

namespace we {
namespace {

constexpr int topics = series_rules::topics_in_a_series;

node add_topic_cards(node screen) {
    const node card =
        add_box(add_group(screen, "one_picture", pack_layout::preview), "topic", {.size = {244, 300}}, style::card);
    add_picture(card, "Image", {{0, 42}, vec2{170}});
    add_line(card, "Text", {{0, -88}, {220, 64}}, style::detail);
    // As many columns as cards makes a single row; four cards would take 4 x 244 + 3 x 16 = 1024
    // of the preview's 1040. What comes back is the group "one_picture", not the card.
    return repeat_in_grid(card, topics, topics, 16);
}

/// Badges sit in the corners, mirrored where reading starts from the right.
void dress_item(node item, game_language& language) {
    const node slot = add_group(add_group(item, "4 icons", {{0, 56}, vec2{176}}), "topic", {.size = vec2{86}});
    add_picture(slot, "Image", {.size = slot.size()});
    repeat_in_grid(slot, topics, 2, 4);
    add_line(item, "Text =", {{0, -64}, {280, 60}}, style::detail);
    add_line(item, "Text", pack_layout::item_state, pack_layout::item_state_size, style::teal);
    const node lock = add_group(item, "lock2", {.size = list_item_size});
    add_line(lock, "Text", pack_layout::item_state, pack_layout::item_state_size, style::violet);
    // The lock's badge is shown because its group decides whether it is seen; the tick in the
    // opposite corner stays hidden, as add_badge made it.
    mirror_places(language,
                  {add_badge(lock, "badge", {-118, 121}, pack_layout::corner_badge, style::violet, icon::lock).show(),
                   add_badge(item, "completed", {118, 121}, pack_layout::corner_badge, style::green, icon::check)});
}

}  // namespace

void build_series(game_services& services, scene_parts& parts) {
    const node screen = services.context.screens.series;
    // The two counters share the sheet's width, each as far from its edge as the buttons at the top, with a gap
    // between them; the topics' counter, the longer, takes more of it.
    constexpr float margin = 40;
    const vec2 topics_counter{531, 56};
    const vec2 series_counter{480, 56};
    // Each counter's centre lies half its width inside this bound, so the outer ends fall on -edge
    // and edge. A gap remains only while 2 x edge exceeds 531 + 480 = 1011.
    const float edge = canvas_size.x / 2 - margin;
    const auto add_counter = [&](const char* name, frame where) {
        return add_line(screen, name, where, pack_layout::counter_size, style::soft_ink);
    };
    // title_subject and title_pack_name share one frame, so their texts would overlap if both were
    // filled and shown.
    series_preview_objects preview{
        .one_picture = add_topic_cards(screen),
        .title_subject = add_line(screen, "title_subject", pack_layout::title, style::heading),
        .title_pack_name = add_line(screen, "title_pack_name", pack_layout::title, 78),
        .title_pack_details =
            add_line(screen, "title_pack_details", pack_layout::details, style::body, style::soft_ink),
        .middle_text = add_middle_text(screen),
        .completed_levels = add_counter("completed_levels", {{0, 970}, {800, 56}}),
        .completed_packs =
            add_counter("completed_packs", {{topics_counter.x / 2 - edge, pack_layout::counters_y}, topics_counter}),
        .open_packs =
            add_counter("open_packs", {{edge - series_counter.x / 2, pack_layout::counters_y}, series_counter})};
    mirror_places(services.language, {preview.completed_packs, preview.open_packs});
    const auto browser = add_pack_browser(
        screen, services.language,
        {preview.one_picture, preview.title_subject, preview.title_pack_name, preview.title_pack_details},
        {preview.middle_text});
    // The button exists only once the browser is built, so this field is filled last, before the
    // display receives the preview.
    preview.play = browser.play;
    dress_item(browser.item_template, services.language);
    parts.make<series_display>(services, browser, preview);
}

}  // namespace we
