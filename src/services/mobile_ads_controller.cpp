#include "services/mobile_ads_controller.h"

#include "base/log.h"
#include "services/game_services.h"

namespace we {
namespace {

/// Where a rewarded video was watched, as analytics names it. The first row that matches counts.
struct reward_place {
    node screen_objects::*screen;
    const char* reward_type;
    std::string_view pack_kind = {};  ///< any, if empty
};

constexpr reward_place reward_places[] = {
    {&screen_objects::shop, "coin"},
    {&screen_objects::gem_shop, "gem"},
    {&screen_objects::multiple_equation_game_a_clue, "a_clue_icon_reveal", "icon"},
    {&screen_objects::multiple_equation_game_a_clue, "a_clue_photo_reveal", "photo"},
    {&screen_objects::multiple_equation_game_unclassified, "different_icons_reveal"},
    {&screen_objects::multiple_equation_game, "topiced_icons_reveal"},
    {&screen_objects::game_tile_puzz, "tile_puzz_reveal"},
    {&screen_objects::pro_game, "pro_game_hint"},
    {&screen_objects::bonus_game, "bonus_game_hint"},
    {&screen_objects::daily_game, "daily_game_hint"},
};

// Log lines in the order of `mobile_ad_event::kind`. The event's detail follows them.
constexpr const char* interstitial_lines[] = {
    "HandleAdLoaded event received",
    "HandleFailedToReceiveAd event received with message: ",
    "HandleAdOpened event received",
    "HandleAdFailedToShow event received with message: ",
    "HandleAdRewarded event received for ",
    "HandleAdClosed event received",
    "HandleAdLeavingApplication event received",
};
constexpr const char* rewarded_lines[] = {
    "HandleRewardedAdLoaded event received",        "HandleRewardedAdFailedToLoad event received with message: ",
    "HandleRewardedAdOpening event received",       "HandleRewardedAdFailedToShow event received with message: ",
    "HandleRewardedAdRewarded event received for ", "HandleRewardedAdClosed event received",
    "HandleAdLeavingApplication event received",
};

}  // namespace

void mobile_ads_controller::show_interstitial_ad() {
    if (network_.is_loaded(ad_format::interstitial)) return network_.show(ad_format::interstitial);
    log_info("Interstitial ad is not ready yet");
    initialize();
    request_and_load_interstitial_ad();
    if (!network_.is_loaded(ad_format::rewarded)) request_and_load_rewarded_ad();
}

void mobile_ads_controller::initialize() {
    network_.initialize([this] { start_ambient(load_both_next_frame()); });
}

routine mobile_ads_controller::load_both_next_frame() {
    co_await next_frame();
    log_info("Initialization complete");
    request_and_load_interstitial_ad();
    request_and_load_rewarded_ad();
}

void mobile_ads_controller::request_and_load_interstitial_ad() {
    log_info("Requesting Interstitial Ad.");
    network_.load(ad_format::interstitial, services_.settings.adverts.interstitial_unit_id,
                  [this](const mobile_ad_event& event) { on_interstitial_event(event); });
}

void mobile_ads_controller::request_and_load_rewarded_ad() {
    log_info("Requesting Rewarded Ad.");
    network_.load(ad_format::rewarded, services_.settings.adverts.rewarded_unit_id,
                  [this](const mobile_ad_event& event) { on_rewarded_event(event); });
}

void mobile_ads_controller::on_interstitial_event(const mobile_ad_event& event) {
    log_info("{}{}", interstitial_lines[event.what], event.detail);
    if (event.what == mobile_ad_event::opened) services_.ads.interstitial_shown();
    if (event.what == mobile_ad_event::closed) {
        request_and_load_interstitial_ad();
        services_.analytics.custom_event("inerstial closed");
    }
}

void mobile_ads_controller::on_rewarded_event(const mobile_ad_event& event) {
    log_info("{}{}", rewarded_lines[event.what], event.detail);
    if (event.what == mobile_ad_event::closed) request_and_load_rewarded_ad();
    if (event.what == mobile_ad_event::earned_reward) {
        services_.ads.reward();
        request_and_load_rewarded_ad();
        services_.analytics.custom_event("earned reward", {{"reward type", reward_type()}});
    }
}

const char* mobile_ads_controller::reward_type() const {
    const auto& context = services_.context;
    for (const auto& [screen, type, pack_kind] : reward_places) {
        if ((context.screens.*screen).shown() && (pack_kind.empty() || pack_kind == context.type_of_game_)) return type;
    }
    return "";
}

}  // namespace we
