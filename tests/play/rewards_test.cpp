#include "play/play_test.h"

namespace we {
namespace {

struct rewards : play_test {
    navigation_context& context() { return services().context; }

    void announce(const std::string& key) {
        context().navigation->show_message_(key);
        game->settle();
    }

    /// The second topic level, which has no tutorial.
    void open_topic_level() {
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
    } cases[] = {
        {"level reward", "claim_level_s_reward_button", 5},
        {"tile puzz level reward", "claim_level_s_reward_button", 5},
        {"topiced level reward", "claim_level_s_reward_button", 10},
        {"master level reward", "claim_level_s_reward_button", 25},
        {"word level reward", "pics_mode_reward_button", 15},
        {"pro level reward", "pics_mode_reward_button", 10},
        {"bonus level reward", "pics_mode_reward_button", 62},
        {"daily puzzle reward", "claim_daily_puzzle_s_reward_button", 150},
        {"pack reward", "claim_pack_s_reward_button", 60},
        {"pack__ reward", "claim_pack_s_reward_button__", 60},
    };
    start(R"({"remote": {"pro_level_reward_coin_word": 62}})");
    context().word_bonus = true;
    context().previouse_levels_count = 12;
    for (const auto& reward : cases) {
        SCOPED_TRACE(reward.key);
        const int before = coins();
        announce(reward.key);
        EXPECT_THAT(text("panel/message"), testing::HasSubstr(std::to_string(reward.coins)));
        game->tap(reward.button);
        context().navigation->hide_message_(reward.key + " close");
        game->settle();
        EXPECT_EQ(coins(), before + reward.coins);

        announce(reward.key);
        back();
        EXPECT_EQ(coins(), before + 2 * reward.coins);
        ASSERT_EQ(shown(), "main_menu");
    }
    EXPECT_EQ(gems(), 20);
}

TEST_F(rewards, next_starts_the_following_level_and_the_back_key_stays_on_the_list) {
    start();
    open_topic_level();
    game->solve();
    EXPECT_TRUE(game->find("claim_level_s_reward_button/next"));
    press("claim_level_s_reward_button");
    EXPECT_EQ(shown(), "multiple_equation_game");
    EXPECT_EQ(context().level.level_number, 3);

    game->solve();
    back();
    EXPECT_EQ(shown(), "levels");
}

TEST_F(rewards, next_is_not_offered_after_the_last_level_or_ahead_of_news) {
    start();
    open_topic_level();
    back();
    const auto offers_next = [&](const char* key) {
        announce(key);
        return game->find("level_s_reward/next") && !game->find("level_s_reward/ok");
    };
    context().unlocked_message_daily = true;
    EXPECT_TRUE(offers_next("level reward"));
    EXPECT_FALSE(offers_next("master level reward"));

    context().new_pack = true;
    EXPECT_FALSE(offers_next("level reward"));
    EXPECT_TRUE(offers_next("topiced level reward"));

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
    EXPECT_FALSE(context().new_pack);
}

TEST_F(rewards, the_daily_gift_comes_once_a_day_from_the_second_day_on) {
    start();
    EXPECT_EQ(shown(), "main_menu");

    ++options.date.day;
    start();
    EXPECT_EQ(shown(), "main_menu gift_panel");
    back();
    press("modes_button");
    back();
    EXPECT_EQ(shown(), "main_menu gift_panel") << "a gift that was left is offered again";

    game->tap("gift_2_btn");
    game->wait(1s);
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

}  // namespace
}  // namespace we
