#pragma once

#include <string>

#include "engine/component.h"
#include "platform/video_ad_network.h"
#include "services/ad_pacing.h"

namespace we {

struct game_services;

/// Paces the interstitial adverts, shows rewarded videos and grants what they were watched for.
class ad_manager final : public component, private video_ad_network::listener {
public:
    ad_manager(game_services& services, node root, video_ad_network& network);
    ~ad_manager() override;

    /// The usual gate when a level is finished or passed: `count_level`, then `offer_interstitial`.
    void level_ended(bool word_equation, bool no_ad);
    void count_level();
    /// Shows an interstitial if the level allows it and one is due.
    void offer_interstitial(bool word_equation, bool no_ad);
    /// One of either network has opened: the pacing starts over.
    void interstitial_shown();

    /// Shows a rewarded video. Watched to its end, it grants `which_reward_name`.
    void nomayesh();
    void reward();
    /// Whether a rewarded video is ready.
    bool available() const { return available_; }

    /// Loads whichever placement is not ready. Screens and popups call it as they change.
    void bannerad_show_controller();

    /// Pulses the label, to the end even if its screen is hidden meanwhile.
    void do_punch_scale_text(node label) { start(punch_scale(label)); }

    /// "coins", "gem", "add with ad", "remove with ad", "hint" or "pass"; anything else grants nothing.
    std::string which_reward_name;
    ad_pacing pacing;
    float review_time = 0;  ///< seconds since the rating prompt last opened
    int played_levels_for_rate = 0;

private:
    void on_start() override { bannerad_show_controller(); }
    void on_frame(seconds elapsed) override;
    void on_ad_ready(const std::string& placement) override;
    void on_ad_finished(const std::string& placement, video_result result) override;
    void show_interstitial_ad();
    routine punch_scale(node label);

    game_services& services_;
    video_ad_network& network_;
    bool available_ = false;
};

}  // namespace we
