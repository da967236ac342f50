/*
 * Shows three sheets in the overlay layer: a test advert, a test purchase and a list of scores or
 * achievements. The constructor builds the first two once and installs the hooks in
 * `services.sheets`; the list is rebuilt at each showing. Sheets go through open() and close(),
 * which share `showing_` and `on_end_`, so one sheet with one handler is current at a time. The
 * handler gets true for a finished advert or a confirmed purchase, and false for a skip, a cancel
 * or the back key.
 */
#include "scene/services/stand_in_overlays.h"

#include "scene/reading_direction.h"
#include "scene/services/service_scenes.h"
#include "services/game_services.h"

namespace we {
namespace {

constexpr int advert_seconds = 3;
const vec2 score_row{830, 116};
// Rows are 116 high, which leaves a gap of 18.
constexpr float score_row_pitch = 134;

void add_score_row(node panel, float y, const board_score& entry, const game_language& language) {
    const node row = add_box(panel, entry.board, {{0, y}, score_row}, {.fill = style::mist, .radius = 36});
    // Mirrored by hand for the language of the moment, without registering for changes, as the
    // rows are made anew at the next showing. The name moves from -90 to 90 and the score from 310
    // to -310.
    const float side = language.rtl() ? -1 : 1;
    add_group(row, "name", {{-90 * side, 0}, {570, 90}})
        .set_label({.text = language.caption(entry.board),
                    .max_size = style::body,
                    .ink = style::ink,
                    .align = language.rtl() ? text_align::right : text_align::left});
    add_label(row, "score", {{310 * side, 0}, {160, 90}}, 64, style::teal).set_text(language.number(entry.score));
}

}  // namespace

stand_in_overlays::stand_in_overlays(game_services& services)
    : services_(services),
      advert_(add_screen(services.context.screens.overlay_layer, "test_advert")),
      purchase_(add_screen(services.context.screens.overlay_layer, "test_purchase")),
      scores_(add_screen(services.context.screens.overlay_layer, "leaderboard")) {
    build_advert();
    build_purchase();
    // The hooks capture `this`, so the object must stay where it is for as long as they can be
    // called.
    services.sheets.show_scores = [this](const std::vector<board_score>& scores) {
        show_scores(scores, "BEST SCORES",
                    scores.empty() ? "No scores yet.\nSolve a level under MODES!" : "Levels solved on this device");
    };
    services.sheets.show_achievements = [this](const std::vector<board_score>& progress) {
        show_scores(progress, "ACHIEVEMENTS", progress.empty() ? "No achievements yet." : "Progress in per cent");
    };
}

bool stand_in_overlays::go_back() {
    if (!showing_) return false;
    close(false);
    return true;
}

void stand_in_overlays::build_advert() {
    auto& language = services_.language;
    advert_.set_box({.fill = style::ink, .bottom_fill = style::violet}).set_solid(true);
    add_picture(advert_, "picture", {{0, 480}, {300, 300}}, "ui video");
    language.bind(add_label(advert_, "title", {{0, 190}, {950, 150}}, 110, style::white), "TEST ADVERT");
    language.bind(add_label(advert_, "message", {{0, 50}, {950, 100}}, style::body, style::card_edge),
                  "A real advert would play here.");
    // A radius of 140 on a box of 280 makes a circle.
    add_box(advert_, "countdown", {{0, -250}, {280, 280}}, {.fill = style::white.with_alpha(0.15f), .radius = 140})
        .set_label({.max_size = 150, .ink = style::white});
    add_captioned_button(services_, advert_, "advert_skip", {{0, -700}, {440, 160}}, style::orange, "SKIP")
        .on_tap([this] { close(false); });

    services_.sheets.show_advert = [this](handler on_end) {
        open(advert_, std::move(on_end));
        advert_routines_.start(count_down());
    };
}

void stand_in_overlays::build_purchase() {
    const node panel = add_popup_panel(purchase_, {900, 780});
    services_.language.bind(panel.child("title"), "TEST PURCHASE");
    services_.language.bind(add_label(panel, "message", {{0, 140}, {780, 170}}, style::body),
                            "This is a test purchase,\nnothing is charged.");
    const node product = add_box(panel, "product", {{0, -35}, {520, 100}}, {.fill = style::mist, .radius = 50})
                             .set_label({.max_size = style::detail, .ink = style::soft_ink});
    // The two buttons swap places in right-to-left languages, as they stand at -205 and 205.
    mirror_places(
        services_.language,
        {add_captioned_button(services_, panel, "purchase_cancel", {{-205, -240}, {380, 170}}, style::teal, "CANCEL")
             .on_tap([this] { close(false); }),
         add_captioned_button(services_, panel, "purchase_confirm", {{205, -240}, {380, 170}}, style::orange, "CONFIRM")
             .on_tap([this] { close(true); })});

    // The product node is captured by value; its text is set before the sheet is shown.
    services_.sheets.show_purchase = [this, product](const std::string& identifier, handler on_end) {
        product.set_text(identifier);
        open(purchase_, std::move(on_end));
    };
}

void stand_in_overlays::open(node sheet, handler on_end) {
    // Ends a sheet that is still showing, and so answers its handler with false. Without this the
    // next line would overwrite that handler and its caller would never hear back.
    go_back();
    on_end_ = std::move(on_end);
    showing_ = sheet.show();
}

void stand_in_overlays::close(bool accepted) {
    // Needs an open sheet, since calling an empty handler throws. Both members are emptied before
    // the handler runs, so a handler that opens another sheet does not have its new state wiped
    // afterwards.
    std::exchange(showing_, {}).hide();
    std::exchange(on_end_, {})(accepted);
}

routine stand_in_overlays::count_down() {
    // Shows 3, 2 and 1 for a second each, then reports the advert as watched to its end.
    for (int left = advert_seconds; left > 0; --left) {
        advert_.child("countdown").set_text(services_.language.number(left));
        co_await delay(1s);
    }
    close(true);
}

void stand_in_overlays::show_scores(const std::vector<board_score>& scores, const char* title, const char* message) {
    // Built anew each time, because the panel is as tall as its rows.
    const auto& language = services_.language;
    // Half the panel's height, and so the y of its upper edge. Five rows give (580 + 5 * 134) / 2
    // = 625, an empty list 290.
    const float top = (580 + score_row_pitch * static_cast<float>(scores.size())) / 2;
    scores_.destroy_children();
    const node panel = add_popup_panel(scores_, {950, top * 2});
    panel.child("title").set_text(language.caption(title));
    const node close_button = add_close_button(panel).on_tap([this] { close(false); });
    // Not done with mirror_places, whose registered closure would keep a node of this panel after
    // destroy_children() has removed it.
    if (language.rtl()) close_button.set_anchored_position(close_button.anchored_position() * vec2{-1, 1});
    add_picture(panel, "picture", {{0, top - 240}, {200, 200}}, "ui trophy");
    add_label(panel, "message", {{0, top - 425}, {830, 130}}, style::detail, style::soft_ink)
        .set_text(language.caption(message));

    // With five rows the first stands at 55 and the last at -481. Below the last row 86 stays
    // free, whatever the number of rows.
    float y = top - 570;
    for (const auto& entry : scores) {
        add_score_row(panel, y, entry, language);
        y -= score_row_pitch;
    }
    // The list has no result to report, but close() calls the handler, so it gets one that does
    // nothing.
    open(scores_, [](bool) {});
}

}  // namespace we
