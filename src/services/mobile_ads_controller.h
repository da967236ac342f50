#pragma once

#include <set>
#include <string>

#include "engine/component.h"
#include "platform/mobile_ad_network.h"

namespace we {

struct game_services;

/// Drives the fallback network. It keeps an interstitial and a rewarded video loaded; the game itself shows only the
/// interstitial, and the other formats are there for a scene to bind.
class mobile_ads_controller final : public component {
public:
    mobile_ads_controller(game_services& services, node root, mobile_ad_network& network)
        : component(root), services_(services), network_(network) {}

    /// With none loaded it shows nothing and starts the network again.
    void show_interstitial_ad();
    bool there_is_interstial() const { return held_.contains(ad_format::interstitial); }
    void destroy_interstitial_ad() { destroy(ad_format::interstitial); }

    /// Watched to its end, it grants the reward that `ad_manager` has been told.
    void show_rewarded_ad() { show_if_held(ad_format::rewarded); }
    bool there_is_rewardedad() const { return held_.contains(ad_format::rewarded); }

    void request_and_load_rewarded_interstitial_ad();
    void show_rewarded_interstitial_ad() { show_if_held(ad_format::rewarded_interstitial); }

    void request_banner_ad();
    /// Squeezes the whole interface to make room under it, if it has loaded.
    void show_banner();
    void hide_banner();
    void destroy_banner_ad();
    void use_whole_screen() { leave_at_bottom(0); }
    float get_dpi() const;

    /// What it did last, for developers.
    const std::string& status() const { return status_; }

private:
    using event_handler = void (mobile_ads_controller::*)(const mobile_ad_event&);

    void on_start() override;
    void initialize();
    routine load_both_next_frame();
    void request_and_load_interstitial_ad();
    void request_and_load_rewarded_ad();
    void load(ad_format format, const std::string& unit_id, event_handler on_event);
    void show_if_held(ad_format format);
    void destroy(ad_format format);
    void leave_at_bottom(float fraction);

    void on_interstitial_event(const mobile_ad_event& event);
    void on_rewarded_event(const mobile_ad_event& event);
    void on_rewarded_interstitial_event(const mobile_ad_event& event);
    void on_banner_event(const mobile_ad_event& event);
    const char* reward_type() const;
    void set_status(std::string status);
    routine set_status_next_frame(std::string status);

    game_services& services_;
    mobile_ad_network& network_;
    std::set<ad_format> held_;  ///< requested; a rewarded interstitial only once it has loaded
    bool there_is_banner_ = false;
    std::string status_;
};

}  // namespace we
