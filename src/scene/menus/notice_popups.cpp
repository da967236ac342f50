/*
 * Builds the short notices from one table and the two pages of text, credits and privacy, from
 * lists of paragraphs. `build_notice` turns a table row into a dialog with one or two buttons.
 * `build_page` adds up the paragraphs' heights first, makes a panel to fit and stacks the wells
 * downwards from its top. The privacy page is then altered by looking up its nodes by name, so its
 * headings serve as keys as well as texts.
 */
#include <span>

#include "scene/menus/menu_kit.h"
#include "scene/reading_direction.h"

// The popups that only tell or ask something.
namespace we {
namespace {

using S = screen_objects;

// A null `button` means that there is no such answer.
struct answer {
    const char* button = nullptr;
    const char* caption = nullptr;
};

/// An empty title or message is filled by the popup's opening.
struct notice {
    // A member of `screen_objects` rather than a node, so the table can be constant;
    // `build_notice` looks it up in the kit's screens.
    screen_field popup;
    const char* title;
    const char* picture_name;
    const char* message;
    answer accept;
    answer decline = {};
};

constexpr notice notices[] = {
    {&S::after_pack_3,
     "NOT YET",
     "ui lock",
     "Solve 11 levels under PLAY\nto open the daily puzzle.",
     {"after_pack_3_ok", "OK"}},
    {&S::after_pack_5, "", "ui lock", "", {"after_pack_5_ok", "OK"}},
    {&S::there_is_not_available_video,
     "NO VIDEO",
     "ui video",
     "No video is ready.\nPlease try again later.",
     {"ok_there_is_not_ad", "OK"}},
    {&S::unsuccessful_purchase,
     "NO PURCHASE",
     "ui cart",
     "The purchase did not\ngo through.",
     {"unsuccessful_purchase_button", "OK"}},
    {&S::exit, "EXIT", "ui wave", "", {"exit_confirm_button", "EXIT"}, {"exit_back_button", "STAY"}},
    {&S::play_again_daily_puzzle,
     "DAILY PUZZLE",
     "ui new day",
     "Today's puzzle is solved.\nPlay it again for fun?",
     {"play_again_button", "PLAY"},
     {"no_play_again_button", "NOT NOW"}},
    {&S::go_to_daily,
     "DAILY PUZZLE",
     "ui new day",
     "There is a new puzzle\nevery day. Try it?",
     {"go_to_daily_go", "GO"},
     {"go_to_daily_no_thanks", "NOT NOW"}},
    {&S::damaged_progress, "PROGRESS LOST", "ui saved progress", "", {"damaged_progress_ok", "OK"}},
    {&S::unsaved_progress, "NOT SAVING", "ui saved progress", "", {"unsaved_progress_ok", "OK"}},
    {&S::go_to_master,
     "MASTER",
     "ui crown",
     "Ready for the\nmaster levels?",
     {"go_to_master_go", "GO"},
     {"go_to_master_no_thanks", "NOT NOW"}},
};

void build_notice(const menu_kit& kit, const notice& row) {
    using namespace dialog_layout;
    const node panel = kit.dialog(kit.screens.*row.popup, row.title, row.picture_name, row.message);
    // A notice that only tells something gets one wide button in the middle.
    if (!row.decline.button) {
        kit.answer(panel, row.accept.button, row.accept.caption);
        return;
    }
    // The same height as `answer` gives, 170 - 530 = -360; `size` fits because `dialog` makes its
    // panels that large. Buttons 380 wide at 205 either side of the middle leave 30 between them.
    const float y = button_rise - size.y / 2;
    // Declining comes first in reading order, so the pair trades sides in a right-to-left
    // language.
    mirror_places(
        kit.services.language,
        {kit.button(panel, row.decline.button, {{-half_button_x, y}, half_button}, style::teal, row.decline.caption),
         kit.button(panel, row.accept.button, {{half_button_x, y}, half_button}, style::orange, row.accept.caption)});
}

struct paragraph {
    const char* heading;
    const char* text;
    float room_under = 0;  ///< for what the page puts under the text
};

constexpr paragraph credits[] = {
    {"LETTERS", "Quicksand (Open Font License)\nDejaVu Sans (free licence)"},
    {"PICTURES", "Noto Color Emoji (Open Font License)\nScenes and themes drawn for this game"},
    {"ICONS", "Material Icons (Apache License 2.0)"},
    {"PUZZLES AND SOUNDS", "Made for this game"},
};

constexpr float paragraph_size = 42;
/// The privacy page's data folder: three lines as large as the text's above it.
const frame folder_lines{{0, -78}, {810, 150}};

// The room under WHERE comes from the folder label's own height, so the well grows with it.
// `folder_lines` must stay defined above this table, or its size could be read before it is set.
const paragraph privacy[] = {
    {"WHAT IS STORED", "Your progress, coins, gems, best scores\nand settings, and a short log of play."},
    {"WHERE", "In a folder of its own. Close the game\nand delete that folder to erase it all:", folder_lines.size.y},
    {"WHAT IS SENT", "Nothing about you.\nThe game needs no account."},
};

/// Returns the panel, which leaves `room_below` free under the paragraphs.
node build_page(const menu_kit& kit, node popup, const char* title, std::span<const paragraph> paragraphs,
                float room_below) {
    // Each paragraph takes a well of 246 and a gap of 24, plus any room under its text.
    constexpr float step = 270;
    constexpr float room_above = 130;
    float height = room_above + room_below;
    // The height must be known before the panel is made, as all places count from its middle. Four
    // credits with 40 below give 130 + 40 + 4 * 270 = 1250.
    for (const paragraph& entry : paragraphs) height += step + entry.room_under;
    const node panel = kit.panel(popup, {960, height}, title);
    // The 12 makes up for half a gap, so the first well begins exactly `room_above` under the
    // panel's edge: on the credits, `top` is 507 and the well reaches 495.
    float top = height / 2 - room_above + 12;
    for (const paragraph& entry : paragraphs) {
        const float well_height = step - 24 + entry.room_under;
        // The heading is also the node's name, by which the privacy page finds WHERE.
        const node well = add_box(panel, entry.heading, {{0, top - (well_height + 24) / 2}, {864, well_height}},
                                  {.fill = style::mist, .radius = 36});
        // A taller well grows both ways from its middle, so the texts go up by half the extra room
        // and keep their distance from its upper edge.
        const float rise = entry.room_under / 2;
        kit.text(well, "heading", {{0, 72 + rise}, {800, 60}}, style::detail, entry.heading, style::violet);
        kit.text(well, "text", {{0, -34 + rise}, {810, 140}}, paragraph_size, entry.text);
        top -= step + entry.room_under;
    }
    return panel;
}

}  // namespace

void build_notice_popups(const menu_kit& kit) {
    for (const notice& row : notices) build_notice(kit, row);
    build_page(kit, kit.screens.credits, "CREDITS", credits, 40);
    // An answer button reaches 170 + 90 = 260 above the lower edge, so 300 keeps the paragraphs
    // clear of it.
    const node policy = build_page(kit, kit.screens.privacy_policy, "PRIVACY", privacy, 300);
    // The opening names the folder under the text, broken into lines after its slashes.
    const node where = policy.child("WHERE");
    const node text = where.child("text");
    // The text moves from 41 to 69 and shrinks to 100 high, so it ends at 19, clear of the folder
    // label's upper edge at -78 + 75 = -3.
    text.set_local_position(text.local_position() + vec2{0, 28}).set_size({810, 100});
    add_line_label(where, "folder", folder_lines, paragraph_size);
    kit.answer(policy, "see_privacy_url", "FULL POLICY");
    kit.answer(policy, "privacy_ok", "OK");
}

}  // namespace we
