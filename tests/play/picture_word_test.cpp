/*
 * Plays the levels in which words are put together from parts, checking taps, paid and free hints,
 * video hints, the pointer, sounds, rating prompts and rewards. The helpers ask the running game
 * for its next correct tap, so they solve a level without knowing its words. Tests that need known
 * parts swap the words of a loaded level for a fixed sample before opening it. Progress and coins
 * are read from the store, often after a restart, to show that a level resumes and pays once.
 */
#include "games/single/picture_word/game_controller.h"
#include "games/single/picture_word/video_countdown.h"
#include "play/board_test.h"
#include "support/environment.h"

namespace we {
namespace {

struct picture_word : board_test {
    void SetUp() override { start(); }

    std::vector<node> parts() { return game->find("words_parts_").children(); }

    // Opacity tells the state of a part: 0.5 for one that is used up, 1 for one still open. Both
    // values are exact in a float, so comparing with == is sound.
    std::vector<std::string> texts_of_parts(float opacity) {
        std::vector<std::string> texts;
        for (const node& part : parts()) {
            if (part.opacity() == opacity) texts.push_back(part.child("Text").text());
        }
        return texts;
    }

    void tap_next() { game->tap(services().context.games.showing()->next_correct_tap()); }

    // One tap for each part of the word, without settling. `word` counts from 0, and `at` throws
    // when the level has no such word.
    void solve_word(int word) {
        for (std::size_t part = 0; part < level().word_image_parts_.at(word).word_parts.size(); ++part) tap_next();
    }

    /// A level whose only word is BA NA NA.
    void open_sample(int level_number) {
        const auto asset = fill_in("english one {0}", {level_number});
        // The words are replaced in the level that the loader hands out, so this must come before
        // `open`, which then has to find the changed level.
        services().levels.load(asset)->word_image_parts_ = {{.word = "BANANA", .word_parts = {"BA", "NA", "NA"}}};
        open("game", asset);
    }

    void buy_hint() { press({"picture_word/hint_button", "request_for_hint/hint_button"}); }
};

struct each_picture_word_type : picture_word, testing::WithParamInterface<std::array<const char*, 3>> {};

TEST_P(each_picture_word_type, is_played_with_both_hints_resumed_and_paid_once) {
    const auto [type, button, heading] = GetParam();
    // The init capture gives the lambda a plain variable, as not every compiler lets a lambda
    // capture a structured binding.
    const auto open_from_menu = [&, button = button] { press({"modes_button", "game_types_button", button, "play"}); };
    open_from_menu();
    ASSERT_EQ(shown(), "game");
    EXPECT_TRUE(game->find(heading));
    const int before = coins();

    buy_hint();
    const std::string first_part = text("pointer/Text");
    press({"hint_with_video_button", "watch_a_video_for_hint_button"});
    ASSERT_EQ(shown(), "game");
    // The video gives the part that the pointer named, and the red dash says that the word goes
    // on. Only the bought hint cost coins, which is the 100 checked next.
    EXPECT_EQ(text("answer_text"), first_part + "<color=red>-</color>");
    EXPECT_EQ(coins(), before - 100);
    while (texts_of_parts(0.5f).empty()) tap_next();
    // Kept to compare after the restart: the same parts must be open again, so the tap made before
    // leaving was stored.
    const auto open_parts = texts_of_parts(1);

    start();
    open_from_menu();
    EXPECT_EQ(texts_of_parts(1), open_parts);
    game->solve();
    EXPECT_EQ(shown(), "levels level_s_reward");
    EXPECT_EQ(store().get_int(fill_in("english!{0}!current_level_number", {type})), 2);
    // Going back from the reward still pays it.
    back();
    EXPECT_EQ(coins(), before - 100 + services().remote.level_reward);

    // A finished level is played again from a clean board, and its end leads straight to the
    // levels with no second reward.
    press({"item 1", "play"});
    EXPECT_THAT(texts_of_parts(0.5f), testing::IsEmpty());
    game->solve();
    EXPECT_EQ(shown(), "levels");
}

INSTANTIATE_TEST_SUITE_P(, each_picture_word_type,
                         testing::Values(std::array{"one", "play_one_picture", "one_picture"},
                                         std::array{"six", "play_six_picture", "six_picture"},
                                         std::array{"clue", "play_one_clue", "clue_text"}),
                         [](const auto& each) { return std::string(each.param[0]); });

TEST_F(picture_word, a_hint_costs_a_hundred_lets_only_its_part_be_tapped_and_is_forgotten_on_leaving) {
    open("game", "english six 2");
    // One coin short of the price leads to the shop; with exactly 100 the hint is sold and nothing
    // is left.
    services().keys.coins_amount().set(99);
    press("picture_word/hint_button");
    EXPECT_EQ(shown(), "game shop");
    back();

    services().keys.coins_amount().set(100);
    buy_hint();
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(game->find("active_image/Image").shown_picture());
    const node hinted = services().context.games.showing()->next_correct_tap();
    EXPECT_EQ(hinted.world_position(), game->find("pointer").world_position());
    // Picks a part other than the hinted one. The answer line keeps its opening text, so the tap
    // was ignored.
    game->tap(hinted == parts()[0] ? parts()[1] : parts()[0]);
    EXPECT_EQ(text("answer_text"), "MAKE AN ANSWER!");

    back();
    open("game", "english six 2");
    EXPECT_FALSE(game->find("pointer"));
    EXPECT_FALSE(game->find("active_image/Image").shown_picture());
}

TEST_F(picture_word, the_free_hint_needs_more_than_a_hundred_coins_and_leaves_a_whole_word_to_be_confirmed) {
    open_sample(2);
    // Casting to a reference throws if another kind of game is showing, so the test stops here and
    // does not go on with a wrong object.
    auto& controller = dynamic_cast<game_controller&>(*services().context.games.showing());
    services().keys.coins_amount().set(100);
    controller.do_hint();
    EXPECT_EQ(text("answer_text"), "MAKE AN ANSWER!");

    // The limit is strict: 100 coins gave nothing, 101 do. The coins are only a condition, and all
    // 101 are still there at the end.
    services().keys.coins_amount().set(101);
    controller.do_hint();
    controller.do_hint();
    EXPECT_EQ(text("answer_text"), answer_line({"BA", "NA"}, false));
    EXPECT_FALSE(game->find("confirm_button"));
    // The third part completes the word, so it stands without a dash and the confirm button
    // appears. The level is not won until that is pressed.
    controller.do_hint();
    EXPECT_EQ(text("answer_text"), answer_line({"BA", "NA"}, false) + "NA");
    EXPECT_EQ(coins(), 101);
    press("confirm_button");
    EXPECT_EQ(shown(), "levels level_s_reward");
}

TEST_F(picture_word, a_tap_clicks_once_for_each_part_of_the_answer) {
    open_sample(2);
    const auto sounds_of_next_tap = [this] {
        // Remembers how many sounds were played so far, signed so that it can be added to an
        // iterator; whatever follows belongs to this tap.
        const auto before = std::ssize(game->sounds_played());
        tap_next();
        const auto all = game->sounds_played();
        return join({all.begin() + before, all.end()}, " ");
    };
    EXPECT_EQ(sounds_of_next_tap(), "click3 click_2");
    EXPECT_EQ(sounds_of_next_tap(), "click3 click_2 click_2");
    // The third tap completes BA NA NA, so the sound of a correct word comes in, followed by a
    // click3 for each of its three parts.
    EXPECT_EQ(sounds_of_next_tap(), "click3 new_word_is_correct click3 click3 click3 click_3");
}

TEST_F(picture_word, a_rating_is_asked_for_now_and_then_from_the_fifth_level_on) {
    const auto prompts_on = [this](int level_number) {
        int prompts = 0;
        for (int visit = 0; visit < 8; ++visit) {
            open_sample(level_number);
            game->wait(1s);
            // A comparison adds 1 when the prompt shows and 0 when it does not.
            prompts += shown() == "game rate";
        }
        return prompts;
    };
    EXPECT_EQ(prompts_on(4), 0);
    // Chance decides on each visit, so 8 visits must bring some prompts but not 8.
    EXPECT_THAT(prompts_on(5), testing::AllOf(testing::Gt(0), testing::Lt(8)));
    services().keys.rated().set(true);
    EXPECT_EQ(prompts_on(5), 0);
}

TEST_F(picture_word, the_first_level_points_at_once_and_later_after_seven_idle_seconds) {
    open("game", "english one 1");
    EXPECT_FALSE(game->find("pointer"));
    game->wait(1s);
    EXPECT_EQ(text("pointer/Text"), level().word_image_parts_[0].word_parts[0]);
    solve_word(0);
    EXPECT_EQ(text("answer_text"), level().word_image_parts_[0].word);
    // 6.8 seconds fall just short of the seven and 0.4 more make 7.2, so the pointer is pinned
    // between the two. The count starts again after the last tap.
    game->wait(6.8s);
    EXPECT_FALSE(game->find("pointer"));
    game->wait(0.4s);
    EXPECT_EQ(text("pointer/Text"), level().word_image_parts_[1].word_parts[0]);
}

TEST_F(picture_word, a_level_won_as_the_game_ends_is_won_paid_once_and_opens_afresh) {
    const int before = coins();
    open("game", "english six 2");
    // These taps do not settle, so the restart comes before the reward has had time to show. The
    // payment must already be in the store.
    for (int word = 0; word < 6; ++word) solve_word(word);
    start();
    EXPECT_EQ(coins(), before + services().remote.level_reward);
    open("game", "english six 2");
    EXPECT_EQ(shown(), "game");
    EXPECT_TRUE(services().keys.level_reward(2).get());
    EXPECT_EQ(services().keys.level_frontier(1).get(), 2);
    // The level opens afresh, but winning it again adds no coins.
    game->solve();
    EXPECT_EQ(shown(), "levels");
    EXPECT_EQ(coins(), before + services().remote.level_reward);
}

TEST_F(picture_word, the_video_hint_rests_while_its_countdown_runs) {
    // In a POSIX zone the sign is reversed, so EAST-3 lies three hours ahead of UTC. Fixing it
    // keeps the stored time checked below from depending on the machine.
    const test::scoped_variable three_hours_east("TZ", "EAST-3");
    store().set_int("english!one!first_hinted_is_done", 1);
    // Set before the time is saved, as the key is kept per game type, here under "one".
    services().context.game_type = "one";
    save_datetime(add_seconds(options.date, -120), services().keys.hinted_time());
    EXPECT_EQ(store().get_text("english!one!hinted_time"), "-8584600098054775808");
    open("game", "english one 2");
    // Two minutes of a countdown of fifteen have passed, which leaves 13:00, or a few seconds less
    // once the game has settled.
    EXPECT_THAT(text("hint_with_video_button/Time"), testing::AnyOf("13:00", testing::StartsWith("12:5")));
    press("hint_with_video_button");
    EXPECT_EQ(shown(), "game");
}

TEST_F(picture_word, with_adverts_off_the_video_hint_says_there_is_none) {
    start(R"({"adverts": {"enabled": false}})");
    open("game", "english one 2");
    press("hint_with_video_button");
    EXPECT_EQ(shown(), "game there_is_not_available_video");
    press("ok_there_is_not_ad");
    EXPECT_EQ(shown(), "game");
}

}  // namespace
}  // namespace we
