/*
 * Requests adverts from one network, shows them on demand and turns the network's events into log
 * lines, rewards, analytics and a status text. On start it configures and initializes the network,
 * whose callback loads an interstitial and a rewarded video one frame later. Events return through
 * the handler bound to each format, and closing either of those two adverts requests the next one.
 * `held_` guards what may be destroyed or shown by `show_if_held`, while `there_is_banner_`
 * follows the banner's load events.
 */
#include "services/mobile_ads_controller.h"

#include "base/log.h"
#include "services/game_services.h"

namespace we {
namespace {

/// Where a rewarded video was watched, as analytics names it. The first row that matches counts.
struct reward_place {
    // A pointer to member, so the table can be constant and still be applied to the live screens
    // in `reward_type`.
    node screen_objects::*screen;
    const char* reward_type;
    std::string_view pack_kind = {};  ///< any, if empty
};

// The a_clue screen has two rows told apart by pack kind; with another kind neither matches and
// the search goes on.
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
// Indexed by the event kind, like the table above, so both must keep one line for each kind in
// enum order.
constexpr const char* rewarded_lines[] = {
    "HandleRewardedAdLoaded event received",        "HandleRewardedAdFailedToLoad event received with message: ",
    "HandleRewardedAdOpening event received",       "HandleRewardedAdFailedToShow event received with message: ",
    "HandleRewardedAdRewarded event received for ", "HandleRewardedAdClosed event received",
    "HandleAdLeavingApplication event received",
};

constexpr float assumed_dpi = 250;
// 50 units at 160 to the inch make 0.3125 inch, which at the assumed 250 dpi is about 78 pixels.
constexpr float banner_inches = 50.0f / 160;

/// Empty for an event that leaves the status as it is.
std::string rewarded_interstitial_status(const mobile_ad_event& event) {
    switch (event.what) {
    case mobile_ad_event::loaded:
        return "RewardedInterstitialAd loaded";
    case mobile_ad_event::failed_to_load:
        return "RewardedInterstitialAd load failed, error: " + event.detail;
    case mobile_ad_event::opened:
        return "Rewarded Interstitial presented.";
    case mobile_ad_event::failed_to_show:
        return "Rewarded Interstitial failed to present.";
    case mobile_ad_event::earned_reward:
        return "User Rewarded: " + split(event.detail, ' ').front();
    case mobile_ad_event::closed:
        return "Rewarded Interstitial dismissed.";
    // The empty text tells `on_rewarded_interstitial_event` to start no status update.
    default:
        return "";
    }
}

}  // namespace

void mobile_ads_controller::show_interstitial_ad() {
    if (network_.is_loaded(ad_format::interstitial)) return network_.show(ad_format::interstitial);
    set_status("Interstitial ad is not ready yet");
    initialize();
    request_and_load_interstitial_ad();
    // A rewarded video that is already loaded is kept rather than requested again.
    if (!network_.is_loaded(ad_format::rewarded)) request_and_load_rewarded_ad();
}

void mobile_ads_controller::request_and_load_rewarded_interstitial_ad() {
    set_status("Requesting Rewarded Interstitial Ad.");
    // Goes to the network directly instead of through `load`, which would mark the format as held
    // before it has loaded.
    network_.load(ad_format::rewarded_interstitial, services_.settings.adverts.rewarded_interstitial_unit_id,
                  [this](const mobile_ad_event& event) { on_rewarded_interstitial_event(event); });
}

void mobile_ads_controller::request_banner_ad() {
    set_status("Requesting Banner Ad.");
    // Releases the previous banner and clears `there_is_banner_`, so `show_banner` shows nothing
    // until the new one reports that it has loaded.
    destroy_banner_ad();
    load(ad_format::banner, services_.settings.adverts.banner_unit_id, &mobile_ads_controller::on_banner_event);
}

void mobile_ads_controller::show_banner() {
    if (!there_is_banner_) return hide_banner();
    network_.show(ad_format::banner);
    // The banner's height in pixels over the screen's: at 320 dpi on a screen 2000 pixels high,
    // 100 / 2000 leaves 0.05 free.
    leave_at_bottom(get_dpi() * banner_inches / network_.screen().height);
}

void mobile_ads_controller::hide_banner() {
    // A banner counts as held from its request on, so one that is still loading is hidden too.
    if (held_.contains(ad_format::banner)) network_.hide_banner();
    use_whole_screen();
}

void mobile_ads_controller::destroy_banner_ad() {
    destroy(ad_format::banner);
    there_is_banner_ = false;
}

float mobile_ads_controller::get_dpi() const {
    const float dpi = network_.screen().dpi;
    // A density of 0 would give the banner a strip of no height.
    return dpi == 0 ? assumed_dpi : dpi;
}

void mobile_ads_controller::on_start() {
    network_.configure({.pause_under_adverts = true, .test_devices = {"SIMULATOR"}});
    initialize();
}

void mobile_ads_controller::initialize() {
    network_.initialize([this] { start_ambient(load_both_next_frame()); });
}

routine mobile_ads_controller::load_both_next_frame() {
    co_await next_frame();
    set_status("Initialization complete");
    request_and_load_interstitial_ad();
    request_and_load_rewarded_ad();
}

void mobile_ads_controller::request_and_load_interstitial_ad() {
    set_status("Requesting Interstitial Ad.");
    load(ad_format::interstitial, services_.settings.adverts.interstitial_unit_id,
         &mobile_ads_controller::on_interstitial_event);
}

void mobile_ads_controller::request_and_load_rewarded_ad() {
    set_status("Requesting Rewarded Ad.");
    load(ad_format::rewarded, services_.settings.adverts.rewarded_unit_id, &mobile_ads_controller::on_rewarded_event);
}

void mobile_ads_controller::load(ad_format format, const std::string& unit_id, event_handler on_event) {
    held_.insert(format);
    // The bound handler keeps a plain pointer to this controller, so the network must not deliver
    // events after the controller is gone.
    network_.load(format, unit_id, std::bind_front(on_event, this));
}

void mobile_ads_controller::show_if_held(ad_format format) {
    if (!held_.contains(format)) return set_status("Rewarded ad is not ready yet.");
    network_.show(format);
}

void mobile_ads_controller::destroy(ad_format format) {
    // `erase` returns how many entries it removed, so the network is asked to destroy only what
    // was held, and a second call does nothing.
    if (held_.erase(format) > 0) network_.destroy(format);
}

void mobile_ads_controller::leave_at_bottom(float fraction) {
    // Shrinking about the centre frees half the strip at each end, and the shift by the other half
    // moves it all to the bottom. With a fraction of 0.1 and a canvas 1000 high, the scale is 0.9
    // and the shift 50; a fraction of 0 restores the full layout.
    object().set_scale(vec2{1, 1 - fraction}).set_local_position({0, canvas_size.y * fraction / 2});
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
    // The reward hangs on this event and not on closing, so a video closed without it pays nothing
    // but still requests the next.
    if (event.what == mobile_ad_event::earned_reward) {
        services_.ads.reward();
        request_and_load_rewarded_ad();
        services_.analytics.custom_event("earned reward", {{"reward type", reward_type()}});
    }
}

void mobile_ads_controller::on_rewarded_interstitial_event(const mobile_ad_event& event) {
    if (event.what == mobile_ad_event::loaded) held_.insert(ad_format::rewarded_interstitial);
    // After either event `show_if_held` refuses this format until another one has loaded; unlike
    // the other two full-screen formats, it is not requested again here.
    if (event.what == mobile_ad_event::closed || event.what == mobile_ad_event::failed_to_show) {
        held_.erase(ad_format::rewarded_interstitial);
    }
    if (auto status = rewarded_interstitial_status(event); !status.empty())
        start_ambient(set_status_next_frame(status));
}

void mobile_ads_controller::on_banner_event(const mobile_ad_event& event) {
    log_info("{}{}", interstitial_lines[event.what], event.detail);
    if (event.what == mobile_ad_event::loaded) there_is_banner_ = true;
    if (event.what == mobile_ad_event::failed_to_load) there_is_banner_ = false;
}

const char* mobile_ads_controller::reward_type() const {
    const auto& context = services_.context;
    for (const auto& [screen, type, pack_kind] : reward_places) {
        if ((context.screens.*screen).shown() && (pack_kind.empty() || pack_kind == context.type_of_game_)) return type;
    }
    // No listed screen is showing; the analytics event still goes out, with an empty type.
    return "";
}

void mobile_ads_controller::set_status(std::string status) {
    // Logged before the move, which leaves `status` with unspecified contents.
    log_info("{}", status);
    status_ = std::move(status);
}

// Takes the text by value, because the routine outlives the caller's string while it waits for the
// next frame.
routine mobile_ads_controller::set_status_next_frame(std::string status) {
    co_await next_frame();
    set_status(status);
}

}  // namespace we
