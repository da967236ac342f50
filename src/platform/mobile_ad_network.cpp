/*
 * Acts as an advert network on sheets: load keeps the caller's handler under its format, and show
 * takes it back out and reports through it how the card fared.
 */
#include "platform/mobile_ad_network.h"

#include "engine/geometry.h"

namespace we {

void test_mobile_network::load(ad_format format, const std::string&, handler on_event) {
    if (!enabled_) return on_event({mobile_ad_event::failed_to_load, "adverts are switched off"});
    if (format == ad_format::banner) return on_event({mobile_ad_event::failed_to_load, "there are no test banners"});
    loaded_[format] = on_event;
    on_event({mobile_ad_event::loaded});
}

void test_mobile_network::show(ad_format format) {
    if (!is_loaded(format)) return;
    // Taken out before any event goes out, so a load is good for one show and a handler may load
    // the same format again.
    const auto on_event = loaded_.extract(format).mapped();
    if (!sheets_.show_advert) return on_event({mobile_ad_event::failed_to_show, "there is nothing to show it on"});
    on_event({mobile_ad_event::opened});
    sheets_.show_advert([format, on_event](bool watched_to_the_end) {
        if (watched_to_the_end && format != ad_format::interstitial)
            on_event({mobile_ad_event::earned_reward, "1 reward"});
        on_event({mobile_ad_event::closed});
    });
}

screen_metrics test_mobile_network::screen() const {
    return {.height = canvas_size.y};
}

}  // namespace we
