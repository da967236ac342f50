/*
 * Adds a strip with three labels to the parent of the background, and a display component that
 * works them. Releasing the pointer makes that display show the date and time.
 */
#include "engine/pointer.h"
#include "scene/services/service_scenes.h"
#include "services/diagnostics_display.h"
#include "services/game_services.h"

namespace we {

void build_diagnostics(game_services& services, scene_parts& parts, pointer& input) {
    const node root = services.context.screens.background.parent();
    const node strip = add_box(root, "diagnostics", {{0, -1193}, {canvas_size.x, 50}}, {.fill = style::dimmer});
    const auto add_text = [&](std::string_view name, float x, float width) {
        return add_label(strip, name, {{x, 0}, {width, 44}}, 30, style::white);
    };
    const diagnostics_objects objects{.fps_meter = add_text("fps_meter", -480, 140),
                                      .status_text = add_text("status_text", -100, 600),
                                      .datetime_text = add_text("datetime_text", 380, 340)};
    // The display is made now, as the capture is initialised, not at the first release. `parts`
    // owns it, and the closure keeps a plain reference.
    input.on_release(
        [&display = parts.make<diagnostics_display>(services, strip, objects)] { display.show_date_time(); });
}

}  // namespace we
