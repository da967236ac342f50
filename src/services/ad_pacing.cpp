/*
 * Holds the rule for when an interstitial is due, as pure functions of the counters and the remote
 * values. Two clocks and a level count must all pass, and the count needed depends on the
 * situation.
 */
#include "services/ad_pacing.h"

namespace we {
namespace {

// Before the first advert of a run, an installation that has never shown one has a threshold of
// its own, whether or not a video is ready. After that, the kind of level and the readiness of a
// video choose it.
int levels_needed(const ad_pacing& pacing, const remote_values& remote, bool first_ever, bool video_ready) {
    if (!pacing.first_ad_showed) {
        if (first_ever) return remote.after_several_level_from_first_show_ad_first_time;
        return video_ready ? remote.after_several_level_from_first_show_ad_video_ads
                           : remote.after_several_level_from_first_show_ad;
    }
    if (pacing.word_equation) {
        return video_ready ? remote.after_several_level_show_ad_word_equation_video_ads
                           : remote.after_several_level_show_ad_word_equation;
    }
    return video_ready ? remote.after_several_level_show_ad_video_ads : remote.after_several_level_show_ad;
}

}  // namespace

// The times must be exceeded, while the level count need only be reached: with a minimum of 60
// seconds and 3 levels, 60 seconds is too early but 3 levels are enough.
bool interstitial_is_due(const ad_pacing& pacing, const remote_values& remote, bool first_ever, bool video_ready) {
    return remote.ad_type == "level" && pacing.playing_time_from_first > remote.minimum_time_between_first_and_ad &&
           pacing.playing_time > remote.minimum_time_between_ads &&
           pacing.played_levels >= levels_needed(pacing, remote, first_ever, video_ready);
}

}  // namespace we
