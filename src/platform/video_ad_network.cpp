/*
 * Runs test adverts on the scene's sheet; placements stay loaded after showing, so each close
 * announces them again.
 */
#include "platform/video_ad_network.h"

namespace we {

void test_video_network::load(const std::string& placement) {
    if (!enabled_ || !initialized_) return;
    loaded_.insert(placement);
    // While an advert shows this is false, and the placement is announced when that advert closes.
    if (is_ready(placement)) report_ready(placement);
}

void test_video_network::show(const std::string& placement) {
    if (!is_ready(placement) || !sheets_.show_advert) return report_finished(placement, video_result::failed);
    showing_ = true;
    sheets_.show_advert([this, placement](bool watched_to_the_end) {
        showing_ = false;
        report_finished(placement, watched_to_the_end ? video_result::finished : video_result::skipped);
        for (const auto& next : loaded_) report_ready(next);
    });
}

}  // namespace we
