/*
 * Fills the developer labels for a frame rate, an advert status and a date. The constructor shows
 * each label as the settings ask, and the holder if either setting is on; on_frame then refreshes
 * the first two.
 */
#include "services/diagnostics_display.h"

#include <fmt/core.h>

#include "services/game_services.h"

namespace we {
namespace {

constexpr float weight_of_last_frame = 0.1f;

}  // namespace

diagnostics_display::diagnostics_display(const game_services& services, node holder, const diagnostics_objects& objects)
    : component(holder), services_(services), objects_(objects) {
    const auto& settings = services.settings;
    holder.set_visible(settings.show_fps_meter || settings.show_service_status);
    objects_.fps_meter.set_visible(settings.show_fps_meter);
    objects_.status_text.set_visible(settings.show_service_status);
    objects_.datetime_text.set_visible(settings.show_service_status);
}

void diagnostics_display::show_date_time() const {
    if (objects_.datetime_text.shown() && services_.clock.is_time_lodaed()) {
        objects_.datetime_text.set_text(to_text(services_.clock.get_date_time()));
    }
}

void diagnostics_display::on_frame(seconds elapsed) {
    objects_.status_text.set_text(services_.mobile_ads.status());
    // A moving average keeps the figure readable: with 0.020 s so far, a frame of 0.030 s gives
    // 0.021 s, shown as 48 fps. It starts at zero, hence the test before dividing.
    delta_time_ += (elapsed.count() - delta_time_) * weight_of_last_frame;
    if (objects_.fps_meter.shown() && delta_time_ > 0)
        objects_.fps_meter.set_text(fmt::format("{:.0f} fps", 1 / delta_time_));
}

}  // namespace we
