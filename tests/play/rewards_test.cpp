/*
 * Drives the real game through its buttons, message keys and saved store to check how rewards are
 * promised, shown, paid and followed by the next screen. A reward goes from a won level or a
 * message key to a popup, and its coins reach the balance only once that popup is closed. Calling
 * start() again stands for closing and reopening the game: progress stays in the data folder, so a
 * test that repeats with fresh progress resets the game and removes that folder. Calls that settle
 * let animations finish, while a plain tap or wait stops in the middle of them.
 */
#include "play/play_test.h"

namespace we {
namespace {

/// Levels whose win pays a reward popup, on screens of both families and the daily puzzle.
const struct won_level {
    std::vector<std::string_view> route;
    // A pointer to a member, because the table is built before any game runs; a test applies it to
    // the screens of the game it has started.
    node screen_objects::*screen;
    // The key in the store that turns to 1 when the win is recorded, which happens before the
    // celebration is over.
    const char* reward_flag;
    const char* popup;
    // What the win pays at the least: the tests compare with "at least" and then check that the
    // sum stays the same after a restart.
    int coins;
} won_levels[] = {
    {{"modes_button", "pro_levels_button", "item 1"},
     &screen_objects::pro_game,
     "english!=!pro!1!level_reward_is_given",
     "pics_mode_reward",
     10},
    {{"modes_button", "a_clue_photo_levels_button", "play"},
     &screen_objects::multiple_equation_game_a_clue_normal,
     "english!=!photo!1!level_reward_is_given",
     "level_s_reward",
     25},
    {{"daily_puzzle_button"},
     &screen_objects::daily_game,
     "english daily 1!2025/3/10!level_reward_is_given",
     "daily_puzzle_reward",
     150},
};

struct rewards : play_test {
    navigation_context& context() { return services().context; }

    // Opens a popup by its message key without playing a level. Nothing is paid yet when this
    // returns; the caller still has to close the popup.
    void announce(const std::string& key) {
        context().navigation->show_message_(key);
        game->settle();
    }

    /// Plays the level from the main menu, and stops as its celebration begins. Returns the coins before it.
    int win_up_to_its_celebration(const won_level& level) {
        start();
        // The daily puzzle opens after them.
        if (level.route.front() == "daily_puzzle_button") complete_mixed_levels(11);
        for (const auto target : level.route) press(target);
        const int before = coins();
        // Each row celebrates, and the level's win ends it.
        for (int row = 0; const game_screen* playing = context().games.showing(); ++row) {
            // An empty node ends the loop: there is no further correct tap for now, so the row is
            // finished or the level is won.
            for (node next; (next = playing->next_correct_tap());) game->tap(next);
            game->wait(0.5s);
            // The flag is read before settling, because settling would run the winning celebration
            // to its end. Stopping at row 5, the sixth pass, keeps a level that is never won from
            // looping forever.
            if (store().get_int(level.reward_flag) == 1 || row == 5) break;
            game->settle();
        }
        // Together these two checks fix the moment: the cover is up for the celebration, and no
        // popup is showing yet.
        EXPECT_TRUE(context().cover.raised()) << shown();
        EXPECT_FALSE(std::ranges::any_of(context().screens.popup_layer.children(), &node::shown)) << shown();
        return before;
    }

    /// The second topic level, which has no tutorial.
    void open_topic_level() {
        // With the frontier at 2, "play" opens level 2, so the level after it is number 3.
        services().keys.level_frontier_of("animals").set(2);
        services().keys.tutorial_not_completed("topiced").set(false);
        press({"modes_button", "word_equation_button", "topic_shop_button", "item 1", "play"});
    }
};

TEST_F(rewards, each_pays_its_coins_once_by_its_button_or_by_the_back_key) {
    const struct {
        std::string key;
        const char* button;
        int coins;
        bool others_may_close = true;  ///< with the key and " close", as a game screen does
    } cases[] = {
        {"level reward", "claim_level_s_reward_button", 5},
        {"tile puzz level reward", "claim_level_s_reward_button", 5},
        {"topiced level reward", "claim_level_s_reward_button", 10},
        {"master level reward", "claim_level_s_reward_button", 25},
        {"word level reward", "pics_mode_reward_button", 15},
        {"pro level reward", "pics_mode_reward_button", 10},
        {"bonus level reward", "pics_mode_reward_button", 62},
        {"daily puzzle reward", "claim_daily_puzzle_s_reward_button", 150, false},
        {"pack reward", "claim_pack_s_reward_button", 60, false},
        {"pack__ reward", "claim_pack_s_reward_button__", 60, false},
    };
    // The setting is the source of the 62 that the "bonus level reward" row expects.
    start(R"({"remote": {"pro_level_reward_coin_word": 62}})");
    context().word_bonus = true;
    // The two pack rows follow from this: 12 * 5 = 60, at the same five coins for a level as in
    // the test of the mixed pack below.
    context().previouse_levels_count = 12;
    for (const auto& reward : cases) {
        SCOPED_TRACE(reward.key);
        const int before = coins();
        // Promised as a game wins, and shown once its celebration ends.
        context().navigation->promise_reward(reward.key);
        game->wait(1s);
        // The promised coins are already saved as in flight before the popup opens, which is what
        // lets a closed game still pay them.
        EXPECT_EQ(services().keys.coins_in_flight().get(), reward.coins);
        announce(reward.key);
        EXPECT_THAT(text("panel/message"), testing::HasSubstr(std::to_string(reward.coins)));
        // A tap does not settle, so the closing message below arrives while the claim is still
        // under way. It must not pay a second time.
        game->tap(reward.button);
        if (reward.others_may_close) context().navigation->hide_message_(reward.key + " close");
        game->settle();
        EXPECT_EQ(coins(), before + reward.coins);
        EXPECT_EQ(services().keys.coins_in_flight().get(), 0);

        // Shown at once, as passing a level does.
        announce(reward.key);
        back();
        // Counts both rounds of this row. The first row starts from 800 coins, has 805 after the
        // button and 810 after the back key.
        EXPECT_EQ(coins(), before + 2 * reward.coins);
        EXPECT_EQ(services().keys.coins_in_flight().get(), 0);
        ASSERT_EQ(shown(), "main_menu");
    }
    EXPECT_EQ(gems(), 20);
}

TEST_F(rewards, one_is_paid_exactly_once_whenever_the_game_is_closed) {
    start();
    // With the popup open, while it closes, while the coins fly, and afterwards.
    for (const seconds after_claim : {0.0s, 0.25s, 2.5s, 5.0s}) {
        const int before = coins();
        announce("daily puzzle reward");
        EXPECT_EQ(coins(), before);
        // At 0 s the popup is left open and unclaimed, and the restart alone has to pay.
        if (after_claim > 0s) {
            game->back();
            game->wait(after_claim);
        }
        start();
        // The folder is kept between the passes, so the balance goes 800, 950, 1100, 1250, 1400. A
        // payment lost or made twice shows in its own pass.
        EXPECT_EQ(coins(), before + 150) << after_claim.count();
    }
}

TEST_F(rewards, a_level_won_as_the_game_ends_stays_won_and_is_paid_once) {
    for (const auto& level : won_levels) {
        SCOPED_TRACE(level.reward_flag);
        const int before = win_up_to_its_celebration(level);
        start();
        EXPECT_EQ(store().get_int(level.reward_flag), 1);
        const int paid = coins() - before;
        EXPECT_GE(paid, level.coins);
        // The first restart pays what was still owed; the second must find nothing left to pay.
        start();
        EXPECT_EQ(coins() - before, paid);
        EXPECT_EQ(shown(), "main_menu");
        game.reset();  // else, closing, it would make the folder anew
        // Without this the next row would begin with this row's coins and finished levels.
        std::filesystem::remove_all(options.data_dir);
    }
}

TEST_F(rewards, a_win_shows_its_reward_even_if_its_screen_is_left_during_the_celebration) {
    for (const auto& level : won_levels) {
        SCOPED_TRACE(level.reward_flag);
        const int before = win_up_to_its_celebration(level);
        (context().screens.*level.screen).hide();
        // Lets the celebration run out with its screen already hidden; the popup has to come all
        // the same.
        game->settle();
        EXPECT_THAT(game->shown(), testing::Contains(level.popup));
        back();
        const int paid = coins() - before;
        EXPECT_GE(paid, level.coins);
        EXPECT_EQ(services().keys.coins_in_flight().get(), 0);
        start();
        EXPECT_EQ(coins() - before, paid);
        game.reset();  // else, closing, it would make the folder anew
        std::filesystem::remove_all(options.data_dir);
    }
}

TEST_F(rewards, passing_the_last_level_of_a_mixed_pack_pays_for_the_pack) {
    start();
    services().keys.level_frontier_of("diverse").set(4);
    services().keys.tutorial_not_completed("diverse").set(false);
    // The gem button passes the level instead of solving it. It costs 4 gems, which takes the
    // starting 20 to 16.
    press({"play_button", "item 1", "play", "play", "hint_button_pass", "hint_button_pass_gem"});
    ASSERT_EQ(shown(), "packs__ pack_s_reward__");
    EXPECT_EQ(gems(), 16);
    press("claim_pack_s_reward_button__");
    EXPECT_EQ(shown(), "packs__");
    // The balance is 800 + 20 = 820: the pack's reward is there, and nothing is added for the
    // level that was passed.
    EXPECT_EQ(coins(), 800 + 4 * 5);
}

TEST_F(rewards, every_list_gets_its_level_back_and_starts_the_next_one_itself) {
    const std::vector<std::string_view> roads[] = {
        {"normal_button"},
        {"master_levels_button"},
        {"pro_levels_button"},
        {"pics_mode_button", "item 1", "play", "unlock_button"},
        {"word_equation_button", "tile_puzz_button", "item 1"},
        {"game_types_button", "play_one_clue"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.front());
        start();
        services().keys.rated().set(true);
        press("modes_button");
        for (const auto step : road) press(step);
        // The list is remembered by what it shows, so that the same check serves roads that end on
        // different screens.
        const std::string list = shown();
        press("play");
        ASSERT_TRUE(context().games.showing());
        back();
        ASSERT_EQ(shown(), list);

        press("play");
        game->solve();
        press("next");
        EXPECT_TRUE(context().games.showing());
        // The first "play" was left unsolved, so the second one opens level 1 again, and "next"
        // has to lead to level 2.
        EXPECT_EQ(context().level.level_number, 2);
        back();
        EXPECT_EQ(shown(), list);
    }
}

TEST_F(rewards, next_starts_the_following_level_and_the_back_key_stays_on_the_list) {
    start();
    open_topic_level();
    game->solve();
    EXPECT_TRUE(game->find("claim_level_s_reward_button/next"));
    // Where a next level is offered, claiming also starts it: level 2 was solved, so level 3
    // opens.
    press("claim_level_s_reward_button");
    EXPECT_EQ(shown(), "multiple_equation_game");
    EXPECT_EQ(context().level.level_number, 3);

    game->solve();
    // The back key claims too, but returns to the list instead of starting level 4.
    back();
    EXPECT_EQ(shown(), "levels");
}

TEST_F(rewards, next_is_not_offered_after_the_last_level_or_ahead_of_news) {
    start();
    open_topic_level();
    // Leaves the game screen, while the context still holds the topic level that the offers below
    // depend on.
    back();
    const auto offers_next = [&](const char* key) {
        announce(key);
        // The claim button carries either "next" or "ok", so both are checked to rule out a popup
        // that shows the two together.
        return game->find("level_s_reward/next") && !game->find("level_s_reward/ok");
    };
    // News holds back "next" only for the rewards it concerns: this flag stops the master reward
    // and not the plain one, while new_pack below stops the plain one and not the topic one.
    context().unlocked_message_daily = true;
    EXPECT_TRUE(offers_next("level reward"));
    EXPECT_FALSE(offers_next("master level reward"));

    context().new_pack = true;
    EXPECT_FALSE(offers_next("level reward"));
    EXPECT_TRUE(offers_next("topiced level reward"));

    // Level 5 is the last of this topic, so there is nothing to go on to, whatever the news.
    context().level.level_number = 5;
    EXPECT_FALSE(offers_next("topiced level reward"));
}

TEST_F(rewards, the_news_of_a_series_follows_the_coins_and_leads_to_the_series) {
    start();
    press({"modes_button", "word_equation_button", "topic_shop_button"});
    services().keys.series_unlocked(1).set(true);
    context().new_pack = true;
    announce("level reward");
    back();
    EXPECT_EQ(shown(), "packs new_pack_message");
    EXPECT_EQ(context().screens.new_pack_message.child("panel/Button/pack/Image").shown_picture(),
              context().lists.packs->pack_image(5));
    press("new_pack_ok");
    EXPECT_EQ(shown(), "series");
    // Showing the news uses up the flag; left set, it would announce the same pack after the next
    // reward.
    EXPECT_FALSE(context().new_pack);
}

TEST_F(rewards, a_finished_series_pays_after_the_level_and_leads_to_the_series) {
    start();
    press({"modes_button", "word_equation_button", "topic_shop_button"});
    context().main_pack_complete = true;
    announce("level reward");
    back();
    ASSERT_EQ(shown(), "packs main_pack_s_reward");
    press("main_pack_reward_claim");
    EXPECT_EQ(shown(), "series");
    // The sum is 905: 5 for the level, paid first, and 100 for the finished series.
    EXPECT_EQ(coins(), 800 + 5 + 100);
}

TEST_F(rewards, the_coins_for_a_rating_fly_without_the_cover) {
    start();
    press("rate_button_menu");
    context().navigation->hide_message_("rate get 200 coins");
    game->wait(1s);
    // After a second the coins are still flying, and the cover is not among what is shown.
    EXPECT_EQ(shown(), "main_menu coins");
    game->settle();
    EXPECT_EQ(coins(), 1000);
}

TEST_F(rewards, the_daily_gift_comes_once_a_day_from_the_second_day_on) {
    start();
    EXPECT_EQ(shown(), "main_menu");

    // The date is an option of the game, so the new day counts from the next start.
    ++options.date.day;
    start();
    EXPECT_EQ(shown(), "main_menu gift_panel");
    back();
    press("modes_button");
    back();
    EXPECT_EQ(shown(), "main_menu gift_panel") << "a gift that was left is offered again";

    game->tap("gift_2_btn");
    game->wait(1s);
    // A second gift is chosen while the first is still being paid. Only the first may count, hence
    // 850 and no more.
    context().navigation->do_button("gift3", {});
    game->settle();
    EXPECT_EQ(coins(), 850);
    EXPECT_EQ(shown(), "main_menu");

    start();
    EXPECT_EQ(shown(), "main_menu");
}

TEST_F(rewards, a_hint_is_sold_at_exactly_its_price_and_one_coin_less_opens_the_shop) {
    start();
    open_topic_level();
    // One coin below the price of 50, so the request stays open with the shop over it.
    services().keys.coins_amount().set(49);
    press({"hint_button_add", "hint_button_show"});
    EXPECT_EQ(shown(), "multiple_equation_game request_for_hint_equation_add shop");
    back();

    services().keys.coins_amount().set(50);
    press("hint_button_show");
    EXPECT_EQ(shown(), "multiple_equation_game");
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(services().keys.amount_of_add_hints(context().level.asset_name).get(), 1);
}

TEST_F(rewards, a_game_closed_during_a_purchase_has_either_the_price_or_the_hint) {
    // A restart 0.1 s or 0.75 s after the tap finds no purchase, and one after 1.25 s finds it
    // complete. The row that buys comes last, since the rows share one folder and its hint and
    // lower balance would remain.
    for (const auto& [after_tap, hints] : {std::pair{0.1s, 0}, {0.75s, 0}, {1.25s, 1}}) {
        start();
        open_topic_level();
        // A copy, because start() below replaces the game whose context holds the name.
        const std::string level = context().level.asset_name;
        press("hint_button_add");
        game->tap("hint_button_show");
        game->wait(after_tap);
        start();
        EXPECT_EQ(services().keys.amount_of_add_hints(level).get(), hints);
        EXPECT_EQ(coins(), 800 - 50 * hints) << after_tap.count();
    }
}

TEST_F(rewards, a_jigsaw_gets_the_single_tile_and_the_removal_that_were_paid_for) {
    start();
    services().keys.tutorial_not_completed("diverse").set(false);
    press({"modes_button", "word_equation_button", "tile_puzz_button", "item 1", "play"});
    const level_state_keys state = services().keys.state_of_asset(context().level.asset_name);
    const auto hinted_parts = [&] { return std::ranges::count(state.parts_in_down_hinted().get(), true); };

    context().navigation->do_button("hint show tile puzz", game->find("hint_button_add"));
    game->settle();
    EXPECT_EQ(hinted_parts(), 1);
    press({"hint_button_remove", "request_for_hint_equation_remove/hint_button_remove"});
    // The removal marks further parts besides the single tile, and the balance ends at 800 - 50 -
    // 80 = 670.
    EXPECT_GT(hinted_parts(), 1);
    EXPECT_EQ(coins(), 800 - 50 - 80);
}

}  // namespace
}  // namespace we
