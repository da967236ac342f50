/*
 * Decides at the end of a level whether to show an interstitial, and pays out rewarded videos.
 * Levels and frame times feed `pacing`, which `interstitial_is_due` judges against the remote
 * values. For a reward, `which_reward_name` has to be set before the video ends, because
 * `on_ad_finished` calls `reward`, which picks the grant by that name. The video network reports
 * back through the listener calls, and `mobile_ads` stands in when it has no interstitial ready.
 */
#include "services/ad_manager.h"

#include "base/log.h"
#include "services/game_services.h"

namespace we {
namespace {

constexpr const char* interstitial_placement = "video_new";
constexpr const char* rewarded_placement = "rewarded_new";

// Closes the request dialog and resumes play before the hint runs. With no game showing, only the
// dialog is hidden.
void grant_hint(const navigation_context& context, node dialog, void (game_screen::*hint)()) {
    dialog.hide();
    if (auto* game = context.games.showing()) {
        game->set_playing(true);
        (game->*hint)();
    }
}

}  // namespace

// Registers itself as the network's listener and deregisters in the destructor, so the network has
// to outlive this object.
ad_manager::ad_manager(game_services& services, node root, video_ad_network& network)
    : component(root), services_(services), network_(network) {
    network_.set_listener(this);
}

ad_manager::~ad_manager() {
    network_.set_listener(nullptr);
}

// Counting comes first so that the level just ended is included: with three levels needed, the
// advert is due at the end of the third and not the fourth.
void ad_manager::level_ended(bool word_equation, bool no_ad) {
    count_level();
    offer_interstitial(word_equation, no_ad);
}

// The two counters part ways later: an interstitial resets the one in `pacing` and leaves the one
// for the rating prompt alone.
void ad_manager::count_level() {
    ++pacing.played_levels;
    ++played_levels_for_rate;
}

// The old reward name is cleared and the kind of level recorded even if `no_ad` forbids the
// advert, so neither is left over from an earlier level.
void ad_manager::offer_interstitial(bool word_equation, bool no_ad) {
    which_reward_name.clear();
    pacing.word_equation = word_equation;
    if (!no_ad) show_interstitial_ad();
}

void ad_manager::show_interstitial_ad() {
    const bool video_ready = network_.is_ready(interstitial_placement);
    const bool first_ever = services_.keys.first_show_first_time().get();
    if (!interstitial_is_due(pacing, services_.remote, first_ever, video_ready)) return;

    if (video_ready) {
        network_.show(interstitial_placement);
        interstitial_shown();
    } else {
        // Asks for a video for a later occasion and lets the other network fill this one. The
        // pacing is not reset here, since it is not yet known that an advert opened;
        // `interstitial_shown` does that.
        network_.load(interstitial_placement);
        services_.mobile_ads.show_interstitial_ad();
    }
}

// `playing_time_from_first` is left running, and the stored flag is cleared so that later runs no
// longer count as the first ever.
void ad_manager::interstitial_shown() {
    pacing.playing_time = 0;
    pacing.played_levels = 0;
    pacing.first_ad_showed = true;
    services_.keys.first_show_first_time().set(false);
}

void ad_manager::nomayesh() {
    network_.show(rewarded_placement);
}

void ad_manager::reward() {
    const auto& context = services_.context;
    if (which_reward_name == "coins") {
        services_.flights.get_some_coins(services_.remote.video_reward);
    } else if (which_reward_name == "gem") {
        services_.flights.get_some_gems(services_.remote.video_reward_gem);
    } else if (which_reward_name == "add with ad") {
        grant_hint(context, context.screens.request_for_hint_equation_add, &game_screen::do_hint_add_all_tiles);
    } else if (which_reward_name == "remove with ad") {
        grant_hint(context, context.screens.request_for_hint_equation_remove, &game_screen::do_hint_remove);
    } else if (which_reward_name == "hint") {
        // This hint belongs to the picture-word game alone, so it is skipped unless that game
        // exists and the screen it shares is up.
        auto* game = context.games.picture_word;
        if (game && context.screens.game.shown()) game->do_hint_second_version(false);
    } else if (which_reward_name == "pass") {
        services_.pass.count_video();
    }
}

// Can be called repeatedly: it initializes once and then requests only what is not ready.
// Initializing has to come before the first load.
void ad_manager::bannerad_show_controller() {
    if (!network_.is_initialized()) network_.initialize(services_.settings.adverts.game_id);
    for (const char* placement : {rewarded_placement, interstitial_placement}) {
        if (!network_.is_ready(placement)) network_.load(placement);
    }
    services_.mobile_ads.use_whole_screen();
}

routine ad_manager::punch_scale(node label) {
    // Starts from normal size, so a pulse begun during another does not grow from an enlarged
    // label.
    label.set_scale(1);
    co_await tweens.scale(label, 1.4f, 0.4s);
    co_await tweens.scale(label, 1.0f, 0.4s);
}

void ad_manager::on_frame(seconds elapsed) {
    pacing.playing_time += elapsed.count();
    pacing.playing_time_from_first += elapsed.count();
    review_time += elapsed.count();
}

void ad_manager::on_ad_ready(const std::string& placement) {
    if (placement == rewarded_placement) available_ = true;
}

void ad_manager::on_ad_finished(const std::string& placement, video_result result) {
    if (result == video_result::failed) log_warning("The ad did not finish due to an error.");
    // The next interstitial is requested whatever the result, while a rewarded video waits for
    // `bannerad_show_controller` to load it.
    if (placement == interstitial_placement) network_.load(interstitial_placement);
    if (placement != rewarded_placement) return;
    // Stays false until `on_ad_ready` reports another video. A video that was skipped or failed is
    // used up too, but pays nothing.
    available_ = false;
    if (result == video_result::finished) reward();
}

}  // namespace we
