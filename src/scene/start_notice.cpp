#include "scene/start_notice.h"

#include <algorithm>
#include <vector>

#include "scene/builders.h"
#include "scene/menus/menu_kit.h"

namespace we {
namespace {

constexpr vec2 panel_size{960, 1400};
constexpr float text_width = 820;
constexpr float middle_of_text = -70;
constexpr float gap = 24;
constexpr float file_size = style::detail;
constexpr std::size_t letters_to_a_line = 32;

/// A path has no blanks to wrap at, so it is broken after a slash, and stays as large as the other lines.
std::string on_lines(std::string_view path) {
    std::string lines;
    std::size_t line_start = 0;
    while (path.size() - line_start > letters_to_a_line) {
        const auto slash = path.rfind('/', line_start + letters_to_a_line - 1);
        const auto end = slash == path.npos || slash < line_start ? line_start + letters_to_a_line : slash + 1;
        lines.append(path.substr(line_start, end - line_start)).push_back('\n');
        line_start = end;
    }
    return lines.append(path.substr(line_start));
}

}  // namespace

void build_start_notice(stage& scene, const start_notice& notice, std::function<void()> close) {
    const node root = scene.root();
    root.set_box({.fill = style::sky, .bottom_fill = style::cream});
    const node popup = add_group(root, "start_notice", {.size = canvas_size});
    const node panel = add_popup_panel(popup, panel_size);
    popup.child("dimmer").hide();  // nothing lies behind it to be dimmed
    panel.child("title").set_text(notice.title);
    add_picture(panel, "Image", {{0, 380}, {240, 240}}, notice.image.name());

    struct row {
        const char* name;
        std::string text;
        float height;
        float size;
        color ink = style::ink;
    };
    // What the notice has, top down, in the middle of the room between the picture and the button.
    std::vector<row> rows{{"message", notice.message, 110, style::detail}};
    if (!notice.file.empty()) {
        auto lines = on_lines(notice.file);
        const auto count = static_cast<float>(std::ranges::count(lines, '\n') + 1);
        rows.push_back({"file", std::move(lines), file_size * 1.3f * count, file_size, style::violet});
    }
    if (!notice.problem.empty()) rows.push_back({"problem", notice.problem, 150, style::detail});
    rows.push_back({"advice", notice.advice, 110, style::detail});
    float top = middle_of_text;
    for (const row& each : rows) top += (each.height + gap) / 2;
    for (const row& each : rows) {
        add_label(panel, each.name, {{0, top - each.height / 2}, {text_width, each.height}}, each.size, each.ink)
            .set_text(each.text);
        top -= each.height + gap;
    }
    const node ok = add_button(panel, "ok", {{0, 170 - panel_size.y / 2}, {520, 170}}, style::orange);
    ok.child("Text").set_text("OK");
    ok.on_tap(close);
    scene.on_back_key(std::move(close));
}

}  // namespace we
