#include "scene/start_notice.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "platform/rtl_text.h"
#include "scene/builders.h"
#include "scene/menus/menu_kit.h"

namespace we {
namespace {

constexpr vec2 least_panel_size{960, 1400};
constexpr float text_width = 820;
constexpr float picture_y = 380;
constexpr float button_height = 170;
/// Between the picture and the button of the least panel, where the text stands.
constexpr float text_top = 260;
constexpr float text_bottom = -400;
constexpr float gap = 24;
constexpr float text_size = style::detail;
constexpr float line_height = text_size * 1.3f;
/// What fits on a line at the size of the notice. A path has no blanks to wrap at, so it is broken after a slash, and
/// a long problem is broken here too, so that every line stays as large as the others.
constexpr std::size_t letters_to_a_line = 32;

struct row {
    const char* name;
    std::string text;
    color ink = style::ink;

    float height() const { return line_height * static_cast<float>(std::ranges::count(text, '\n') + 1); }
};

/// Each line in the order it is drawn, broken where a reader expects it. A path reads from the left, name by name,
/// whichever way the letters of a name run, and so does a problem, which is written in English and may quote one.
std::string for_reading(std::string_view text) {
    return path_in_display_order(path_for_reading(text, "", letters_to_a_line));
}

}  // namespace

void build_start_notice(stage& scene, const start_notice& notice, std::function<void()> close) {
    // What the notice has, top down, in the middle of the room between the picture and the button.
    std::vector<row> rows{{"message", notice.message}};
    if (!notice.file.empty()) rows.push_back({"file", for_reading(notice.file), style::violet});
    if (!notice.problem.empty()) rows.push_back({"problem", for_reading(notice.problem)});
    rows.push_back({"advice", notice.advice});
    float text_height = -gap;
    for (const row& each : rows) text_height += each.height() + gap;
    // A longer text makes the panel taller, in place of smaller letters.
    const float growth = std::max(0.f, text_height - (text_top - text_bottom));
    const vec2 panel_size = least_panel_size + vec2{0, growth};

    const node root = scene.root();
    root.set_box({.fill = style::sky, .bottom_fill = style::cream});
    const node popup = add_group(root, "start_notice", {.size = canvas_size});
    const node panel = add_popup_panel(popup, panel_size);
    popup.child("dimmer").hide();  // nothing lies behind it to be dimmed
    panel.child("title").set_text(notice.title);
    add_picture(panel, "Image", {{0, picture_y + growth / 2}, {240, 240}}, notice.image.name());

    float top = (text_top + text_bottom) / 2 + text_height / 2;
    for (const row& each : rows) {
        add_label(panel, each.name, {{0, top - each.height() / 2}, {text_width, each.height()}}, text_size, each.ink)
            .set_text(each.text);
        top -= each.height() + gap;
    }
    const float button_y = button_height - panel_size.y / 2;
    const node ok = add_button(panel, "ok", {{0, button_y}, {520, button_height}}, style::orange);
    ok.child("Text").set_text("OK");
    ok.on_tap(close);
    scene.on_back_key(std::move(close));
}

}  // namespace we
