#pragma once

#include "engine/component.h"
#include "platform/mobile_ad_network.h"

namespace we {

struct game_services;

/// Keeps the fallback network's adverts loaded and shows them.
class mobile_ads_controller final : public component {
public:
    mobile_ads_controller(game_services& services, node root, mobile_ad_network& network)
        : component(root), services_(services), network_(network) {}

    /// With none loaded it shows nothing and starts the network again.
    void show_interstitial_ad();
    void show_rewarded_ad() { network_.show(ad_format::rewarded); }

private:
    void on_start() override { initialize(); }
    void initialize();
    routine load_both_next_frame();
    void request_and_load_interstitial_ad();
    void request_and_load_rewarded_ad();
    void on_interstitial_event(const mobile_ad_event& event);
    void on_rewarded_event(const mobile_ad_event& event);
    const char* reward_type() const;

    game_services& services_;
    mobile_ad_network& network_;
};

}  // namespace we
