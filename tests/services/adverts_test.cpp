/*
 * Tests when adverts come, what they grant and what they leave in the store. The pacing rule is
 * tried alone on chosen numbers; the other tests drive the services through a fake video network
 * and a fake mobile one. There a test makes an advert ready, has it shown, reports how it ended,
 * and then looks at coins, gems, hints or keys. The reward goes by the name set beforehand, so the
 * name has to be in place before the video ends. A second fixture adds fake pack and level lists,
 * for packs that are passed by watching videos.
 */
#include "services_fixture.h"

namespace we {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(advert_pacing, each_situation_has_its_own_level_threshold) {
    remote_values remote;
    remote.after_several_level_from_first_show_ad_first_time = 11;
    remote.after_several_level_from_first_show_ad_video_ads = 12;
    remote.after_several_level_from_first_show_ad = 13;
    remote.after_several_level_show_ad_word_equation_video_ads = 14;
    remote.after_several_level_show_ad_video_ads = 15;
    remote.after_several_level_show_ad_word_equation = 16;
    remote.after_several_level_show_ad = 17;
    // The first three rows have had no advert in this run and the last four have, where the kind
    // of game counts as well. The thresholds all differ, so reading a wrong field shows.
    const struct {
        bool shown_this_run, first_ever, ready, word_equation;
        int threshold;
    } cases[] = {
        {false, true, true, true, 11},   {false, false, true, true, 12}, {false, false, false, true, 13},
        {true, false, true, true, 14},   {true, false, true, false, 15}, {true, false, false, true, 16},
        {true, false, false, false, 17},
    };
    for (const auto& [shown, first_ever, ready, word_equation, threshold] : cases) {
        // Both times lie far over their limits, which leaves the level count to decide. With
        // threshold 15 an advert is due at 15 levels and not at 14; a rule that took the
        // neighbouring field, 14, would still say yes there and fail.
        ad_pacing pacing{999, 999, threshold, shown, word_equation};
        EXPECT_TRUE(interstitial_is_due(pacing, remote, first_ever, ready)) << threshold;
        --pacing.played_levels;
        EXPECT_FALSE(interstitial_is_due(pacing, remote, first_ever, ready)) << threshold;
    }
}

// The limits themselves are not enough: 180.5 and 240.5 pass, but 180 or 240 in either place does
// not. With the type "minute" even 999 for both times brings no advert.
TEST(advert_pacing, both_times_must_be_exceeded_and_only_level_pacing_shows_adverts) {
    remote_values remote;
    EXPECT_TRUE(interstitial_is_due({180.5f, 240.5f, 9}, remote, true, true));
    EXPECT_FALSE(interstitial_is_due({180, 240.5f, 9}, remote, true, true));
    EXPECT_FALSE(interstitial_is_due({180.5f, 240, 9}, remote, true, true));
    remote.ad_type = "minute";
    EXPECT_FALSE(interstitial_is_due({999, 999, 9}, remote, true, true));
}

struct adverts : services_test {
    // 241 s is just over the longer time limit of 240, so afterwards the levels decide. With no_ad
    // the levels still end, but without an advert.
    void play_three_levels(bool no_ad = false) {
        wait(241s);
        for (int level = 0; level < 3; ++level) services().ads.level_ended(true, no_ad);
    }
    // Takes one rewarded video from ready to its end. The video is used up whatever its result, so
    // it has to be made ready anew for the next one. The wait at the end gives the reward time to
    // arrive before the caller counts.
    void watch(std::string reward_name, video_result result = video_result::finished) {
        video->make_ready("rewarded_new");
        EXPECT_TRUE(services().ads.available());
        services().ads.which_reward_name = std::move(reward_name);
        services().ads.nomayesh();
        video->finish("rewarded_new", result);
        EXPECT_FALSE(services().ads.available());
        wait(3s);
    }
};

TEST_F(adverts, an_interstitial_restarts_the_pacing_and_grants_nothing) {
    video->make_ready("video_new");
    play_three_levels(true);
    EXPECT_THAT(video->shown, IsEmpty());
    services().ads.level_ended(true, false);
    services().ads.level_ended(true, false);
    services().ads.level_ended(true, false);
    // Three more levels ended after the three without adverts, yet the list holds one advert.
    EXPECT_THAT(video->shown, ElementsAre("video_new"));
    EXPECT_EQ(store.get("first_show_first_time_"), stored_value{false});
    // These two belong to a count of their own that the advert does not restart: the 241 s still
    // stand, and so do all 3 + 3 levels.
    EXPECT_GT(services().ads.review_time, 240);
    EXPECT_EQ(services().ads.played_levels_for_rate, 6);

    video->loads.clear();
    // A reward name left over from elsewhere must not turn an interstitial into a paid one, so the
    // coins stay at 800. The loads were cleared first, so the one found below is the reload after
    // the video ended.
    services().ads.which_reward_name = "coins";
    video->finish("video_new", video_result::finished);
    wait(3s);
    EXPECT_EQ(coins(), 800);
    EXPECT_THAT(video->loads, ElementsAre("video_new"));
}

TEST_F(adverts, the_mobile_network_steps_in_and_counts_only_when_its_advert_opens) {
    play_three_levels();
    EXPECT_THAT(mobile->shown, IsEmpty());
    EXPECT_EQ(mobile->initializations, 2);

    mobile->loaded.insert(ad_format::interstitial);
    services().ads.level_ended(true, false);
    EXPECT_THAT(mobile->shown, ElementsAre(ad_format::interstitial));
    // The advert has been asked for but has not opened, so the fourth level is still counted. Only
    // the opened event sets the count back to 0.
    EXPECT_EQ(services().ads.pacing.played_levels, 4);
    mobile->report(ad_format::interstitial, {mobile_ad_event::opened});
    EXPECT_EQ(services().ads.pacing.played_levels, 0);

    mobile->loads.clear();
    mobile->report(ad_format::interstitial, {mobile_ad_event::closed});
    EXPECT_EQ(mobile->loads[ad_format::interstitial], 1);
    EXPECT_THAT(analytics->events, ElementsAre(analytics_event{"inerstial closed"}));
}

TEST_F(adverts, a_mobile_reward_is_granted_by_name_and_reported_by_screen) {
    wait(0.1s);
    services().ads.which_reward_name = "gem";
    screens().multiple_equation_game_a_clue.show();
    // Earns one reward and returns the first value of the analytics event it caused. The reward
    // name stays "gem" throughout; only the screen and the pack kind change what is reported.
    const auto reported_type = [&](const char* pack_kind) {
        context().type_of_game_ = pack_kind;
        services().mobile_ads.show_rewarded_ad();
        mobile->report(ad_format::rewarded, {mobile_ad_event::earned_reward});
        return std::get<std::string>(analytics->events.back().values.at(0).second);
    };
    EXPECT_EQ(reported_type("photo"), "a_clue_photo_reveal");
    EXPECT_EQ(reported_type("picture"), "");
    screens().shop.show();
    EXPECT_EQ(reported_type("photo"), "coin");
    wait(3s);
    // Three rewards of one gem each on top of 20, even though the shop reported its own as "coin".
    EXPECT_EQ(gems(), 23);
}

TEST_F(adverts, a_loaded_banner_squeezes_the_interface_until_the_next_screen_change) {
    auto& ads = services().mobile_ads;
    // A tenth of this height is 100 pixels, which at 320 dpi is 50 units of 1/160 inch. That tenth
    // is what the interface gives up below, on the side away from its max.y edge.
    mobile->metrics = {.height = 1000, .dpi = 320};
    ads.request_banner_ad();
    ads.show_banner();
    EXPECT_THAT(mobile->shown, IsEmpty());
    EXPECT_EQ(root().world_rect(), canvas_rect());

    mobile->report(ad_format::banner, {mobile_ad_event::loaded});
    ads.show_banner();
    EXPECT_THAT(mobile->shown, ElementsAre(ad_format::banner));
    EXPECT_NEAR(screens().shop.world_rect().max.y, canvas_rect().max.y, 0.01);
    EXPECT_NEAR(screens().shop.world_rect().size().y, canvas_size.y * 0.9, 0.01);
    services().ads.bannerad_show_controller();
    EXPECT_EQ(root().world_rect(), canvas_rect());

    // Once destroyed, a banner does not come back by show_banner alone.
    ads.hide_banner();
    ads.destroy_banner_ad();
    ads.show_banner();
    EXPECT_THAT(mobile->shown, IsEmpty());
}

TEST_F(adverts, a_rewarded_interstitial_shows_once_after_it_has_loaded) {
    auto& ads = services().mobile_ads;
    const auto status_after = [&](const mobile_ad_event& event) {
        mobile->report(ad_format::rewarded_interstitial, event);
        wait(0.05s);
        return ads.status();
    };
    wait(0.1s);
    ads.request_and_load_rewarded_interstitial_ad();
    ads.show_rewarded_interstitial_ad();
    EXPECT_EQ(ads.status(), "Rewarded ad is not ready yet.");
    EXPECT_EQ(status_after({mobile_ad_event::loaded}), "RewardedInterstitialAd loaded");
    ads.show_rewarded_interstitial_ad();
    EXPECT_EQ(status_after({mobile_ad_event::earned_reward, "5 coins"}), "User Rewarded: 5");
    EXPECT_EQ(status_after({mobile_ad_event::closed}), "Rewarded Interstitial dismissed.");
    // The one that was loaded has been used up, so this call adds nothing to the list of those
    // shown.
    ads.show_rewarded_interstitial_ad();
    EXPECT_THAT(mobile->shown, ElementsAre(ad_format::rewarded_interstitial));
}

TEST_F(adverts, the_count_of_pass_videos_swells_and_comes_back) {
    const node label = root().add_child("count").hide();
    services().ads.do_punch_scale_text(label);
    wait(0.35s);  // the swell's last frame: in the next, the label already shrinks
    EXPECT_NEAR(label.scale().x, 1.4f, 0.01f);
    wait(0.4s);
    EXPECT_FLOAT_EQ(label.scale().x, 1);
}

// Skipped, failed and misnamed videos grant nothing; names are compared with their case, so
// "Coins" is unknown. Only the failed one is logged. The two good ones then give 70 coins and 1
// gem.
TEST_F(adverts, only_a_video_watched_to_its_end_grants_its_reward) {
    watch("coins", video_result::skipped);
    watch("coins", video_result::failed);
    watch("Coins");
    EXPECT_EQ(coins(), 800);
    EXPECT_THAT(log.problems, ElementsAre("The ad did not finish due to an error."));
    watch("coins");
    watch("gem");
    EXPECT_EQ(coins(), 870);
    EXPECT_EQ(gems(), 21);
}

TEST_F(adverts, hint_videos_close_their_dialog_and_go_to_the_game_showing) {
    game.is_playing = false;
    screens().game.show();
    const node add_dialog = screens().request_for_hint_equation_add.show();
    const node remove_dialog = screens().request_for_hint_equation_remove.show();
    for (const char* name : {"add with ad", "remove with ad", "hint"}) watch(name);
    EXPECT_THAT(game.hints, ElementsAre("add", "remove", "free part"));
    EXPECT_TRUE(game.is_playing);
    EXPECT_FALSE(add_dialog.shown() || remove_dialog.shown());

    // With no game showing, the same videos have nowhere to deliver a hint, so the count stays at
    // the three from before.
    game.is_showing = false;
    screens().game.hide();
    for (const char* name : {"add with ad", "hint"}) watch(name);
    EXPECT_EQ(game.hints.size(), 3u);
}

// Sets the context up so that passing a pack can be followed. The constructor's body may take the
// addresses of the lists, because members are initialized before it runs.
struct passing : adverts {
    passing() {
        context().all_packs_unlocked = false;
        context().type_of_game = "all";
        context().pack_code_for_prefs = "photo!";
        context().lists.packs__ = &mixed_packs;
        context().lists.levels__ = &mixed_levels;
        context().lists.levels_tile_puzz = &tile_levels;
    }

    fake_pack_list mixed_packs{screens().packs__};
    fake_pack_list tile_packs{screens().tile_puzz_packs};
    // Each level list takes its pack list, so the pack lists have to be declared first.
    fake_level_list mixed_levels{screens().levels__, mixed_packs};
    fake_level_list tile_levels{screens().levels_tile_puzz, tile_packs};
};

TEST_F(passing, four_videos_pass_the_pack_of_the_list_that_offered_it) {
    tile_levels.object.show();
    const node popup = screens().request_for_pass_pack_with_ad.show();
    const node message = services().pass.videos_message = popup.add_child("message");
    for (int count = 0; count < 3; ++count) watch("pass");
    EXPECT_THAT(message.text(), testing::EndsWith(" 1"));
    EXPECT_FALSE(store.has_key("english!=!current_pack_number"));

    watch("pass");
    // The count goes 3, 2, 1 and, with the pack passed, back to a full 4. Pack 3 was the one
    // passed, so its reward is marked as given and the frontier moves on to 4.
    EXPECT_THAT(tile_levels.video_counts, ElementsAre(3, 2, 1, 4));
    EXPECT_EQ(store.get_int("english!=!current_pack_number"), 4);
    EXPECT_EQ(store.get_int("english!=!3!pack_reward_is_given"), 1);
    EXPECT_TRUE(context().unlocked_message_daily);
    EXPECT_TRUE(tile_packs.object.shown());
    EXPECT_FALSE(tile_levels.object.shown() || popup.shown());
    EXPECT_THAT(analytics->events, ElementsAre(analytics_event{"level_complete", {{"level_index", 3}}},
                                               analytics_event{"english!passed pack", {{"passed pack", 3}}}));
}

TEST_F(passing, a_mixed_pack_has_its_own_frontier_and_reward_key) {
    mixed_levels.object.show();
    services().pass.pass_pack();
    EXPECT_EQ(store.get_int("english!=!all!current_pack_number"), 4);
    // The pack code "photo!" stands where the tile list has the pack's number, and brings its own
    // exclamation mark, hence two in a row.
    EXPECT_EQ(store.get_int("english!=!photo!!pack_reward_is_given"), 1);
    EXPECT_FALSE(store.has_key("english!=!current_pack_number"));
}

TEST_F(passing, a_lowered_video_amount_caps_the_stored_count) {
    tile_levels.object.show();
    // The stored 7 is cut to the amount of 4, and one video leaves 3. Lowering the amount to 1
    // cuts that again, so the next video passes the pack.
    store.set_int("remained ads count for pass pack", 7);
    watch("pass");
    EXPECT_EQ(services().pass.remaining_videos(), 3);
    services().remote.pass_pack_video_ad_amount = 1;
    watch("pass");
    EXPECT_TRUE(tile_packs.object.shown());
}

}  // namespace
}  // namespace we
