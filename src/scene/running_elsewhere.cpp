/*
 * Fills the stage with one panel that names the data folder in use and offers an OK button. The
 * button and the back key both end in the caller's `close`.
 */
#include "scene/running_elsewhere.h"

#include "scene/builders.h"
#include "scene/menus/menu_kit.h"

namespace we {

void build_running_elsewhere(stage& scene, const std::filesystem::path& data_dir, std::function<void()> close) {
    const node root = scene.root();
    root.set_box({.fill = style::sky, .bottom_fill = style::cream});
    const node popup = add_group(root, "running_elsewhere", {.size = canvas_size});
    const node panel = add_popup_panel(popup, {960, 1040});
    popup.child("dimmer").hide();  // nothing lies behind it to be dimmed
    panel.child("title").set_text("ALREADY OPEN");
    add_picture(panel, "Image", {{0, 250}, {260, 260}}, "ui saved progress");
    add_label(panel, "message", {{0, 32}, {820, 120}}, style::detail)
        .set_text("Word Equations is already open\nwith the data folder");
    add_line_label(panel, "folder", {{0, -62}, {820, 56}}, 38, style::violet).set_text(data_dir.string());
    add_label(panel, "advice", {{0, -170}, {820, 120}}, style::detail)
        .set_text("Switch to its window, or close it\nbefore starting the game again.");
    // The panel is 1040 high, so its lower edge is at -520. The button's middle stands 170 above
    // that.
    const node ok = add_button(panel, "ok", {{0, -520 + 170}, {520, 170}}, style::orange);
    ok.child("Text").set_text("OK");
    // Copied here and moved on the next line; the other way round the button would get a
    // moved-from function.
    ok.on_tap(close);
    scene.on_back_key(std::move(close));
}

}  // namespace we
