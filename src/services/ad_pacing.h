#pragma once

#include "services/remote_values.h"

namespace we {

/// What the pacing of interstitial adverts goes by. It lasts for one run; times are in seconds.
struct ad_pacing {
    float playing_time = 0;  ///< since the last interstitial
    float playing_time_from_first = 0;
    int played_levels = 0;  ///< since the last interstitial
    bool first_ad_showed = false;
    bool word_equation = false;  ///< the level just ended was on a word-equation screen
};

/// `first_ever` holds until this installation has shown an interstitial.
bool interstitial_is_due(const ad_pacing& pacing, const remote_values& remote, bool first_ever, bool video_ready);

}  // namespace we
