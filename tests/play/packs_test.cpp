/*
 * Checks the lists of mixed packs, topics, tile puzzles and series: selecting, opening, locks,
 * progress, notices, bonus levels and scores. A test usually starts the game, writes progress
 * straight into the stored keys, opens a list by its menu buttons and reads back the objects
 * showing and the keys. Progress is mostly written before the list opens, so that the list is
 * built from it. Where a test starts the game again, the data folder stays unless the test deletes
 * it, which is how remembered state is checked.
 */
#include <algorithm>

#include "base/input_error.h"
#include "packs/packs_display.h"
#include "platform/rtl_text.h"
#include "play/play_test.h"

namespace we {
namespace {

using testing::HasSubstr;

// Makes packs open one after another as the stored frontiers advance, in place of the shipped
// setting.
constexpr auto by_progress = R"({"all_packs_unlocked": false})";

struct pack_lists : play_test {
    void open_topics() { press({"modes_button", "word_equation_button", "topic_shop_button"}); }
    void open_tiles() { press({"modes_button", "word_equation_button", "tile_puzz_button"}); }
    void open_series() { press({"modes_button", "series_button"}); }

    key_catalogue& keys() { return services().keys; }
    navigation_context& context() { return services().context; }
    int selected() { return context().lists.showing_pack_list()->selected_pack_number(); }
    // A frontier of 99 lies beyond the last level of the packs used here, so the pack counts as
    // completed without being played.
    void complete(std::string_view pack_code) { keys().level_frontier_of(pack_code).set(99); }
    bool showing(std::string_view target) const { return bool(game->find(target)); }
};

TEST_F(pack_lists, one_tap_selects_and_another_opens) {
    start();
    press("play_button");
    EXPECT_EQ(text("title_subject_2"), "SELECT A GAME MODE...");
    EXPECT_FALSE(showing("packs__/play"));

    press({"item 1", "item 3"});
    EXPECT_EQ(text("title_subject"), "TILE PUZZLE");
    EXPECT_TRUE(game->find("item 3").outlined());
    EXPECT_FALSE(game->find("item 1").outlined());

    // `press` would settle and run past the cover, so the tap and the short wait are separate here
    // to catch the cover while it shows.
    game->tap("item 3");
    game->wait(0.7s);
    EXPECT_EQ(shown(), "packs__ cover");
    game->settle();
    EXPECT_EQ(shown(), "levels__");
    EXPECT_EQ(context().pack_code_for_prefs, "puzz!");
    // The selection is stored when the pack opens, under the key for mixed packs.
    EXPECT_EQ(keys().selected_mixed_pack(0).get(), 3);

    // Two packs of 4 levels stand before pack 3, hence 8.
    EXPECT_EQ(context().lists.packs__->get_previous_packs_levels_count(), 8);
    EXPECT_EQ(context().type_of_game_, "puzz") << "counting the packs before it must not change the kind";
}

// Pack 4 is locked, so selecting it takes away both the mark and the prompt. Selecting pack 2
// brings back exactly one mark, which shows that the mark moved and was not added to a second
// item.
TEST_F(pack_lists, only_the_selected_unlocked_topic_carries_the_mark_that_the_prompt_names) {
    start();
    open_topics();
    EXPECT_TRUE(showing("item 1/play mark"));
    EXPECT_THAT(text("middle_text"), HasSubstr(text("play mark/icon")));
    press("item 4");
    EXPECT_FALSE(showing("play mark") || showing("middle_text"));
    press("item 2");
    EXPECT_EQ(game->find_all("play mark").size(), 1u);
    press("item 2");
    EXPECT_EQ(shown(), "levels");
}

TEST_F(pack_lists, each_notice_comes_once_at_its_frontier_and_waits_for_the_pack_reward) {
    start(by_progress);
    open_topics();
    routine_scope watching{context().screens.packs};
    // Each call stops the routine of the call before it, so two watchers never compete for one
    // notice. The frontier is written first because the new routine must see it, and 3 seconds
    // give the notice time to appear.
    const auto watch_at = [&](int frontier) {
        keys().pack_frontier(1).set(frontier);
        watching.stop_all();
        // A static_cast checks nothing at run time, so this holds only while the topics list
        // really is a `packs_display`.
        watching.start_ambient(static_cast<packs_display*>(context().lists.packs)->show_go_to_message());
        game->wait(3s);
        return shown();
    };
    EXPECT_EQ(watch_at(5), "packs");
    context().screens.pack_s_reward.show();
    EXPECT_EQ(watch_at(4), "packs pack_s_reward");
    // `watch_at` is not called again here: the routine that was started under the reward is still
    // waiting and shows its notice once the reward is gone.
    context().screens.pack_s_reward.hide();
    game->wait(2s);
    EXPECT_EQ(shown(), "packs go_to_daily");
    EXPECT_EQ(store().get_int("english!=!go_to_daily"), 1);
    back();
    // The notice has been counted in the store, so the same frontier no longer brings it up.
    EXPECT_EQ(watch_at(4), "packs");
    EXPECT_EQ(watch_at(6), "packs go_to_master");
}

// Two languages, two settings and two lists make 8 rounds, each of which restarts the game and
// writes every key it depends on, so nothing carries over from the round before.
TEST_F(pack_lists, a_locked_pack_costs_gems_in_either_direction_and_either_mode) {
    for (const char* language : {"english", "farsi"}) {
        for (const char* settings : {"{}", by_progress}) {
            for (const bool mixed : {true, false}) {
                SCOPED_TRACE(testing::Message() << language << settings << mixed);
                start_in(language, settings);
                context().type_of_game = "all";
                // A frontier of 5 in both lists puts pack 4 within reach even when packs open in
                // turn, leaving the gem lock as the only thing in the way.
                keys().family_pack_frontier(1).set(5);
                keys().pack_frontier(1).set(5);
                keys().gems_amount().set(12);
                const auto unlocked = keys().pack_unlocked(mixed ? "icon_eq" : "garden");
                unlocked.set(false);
                keys().selected_topic_pack(1).set(1);
                const std::string list = mixed ? "packs__" : "packs";
                mixed ? press("play_button") : open_topics();

                // The first tap selects the pack and the second asks for gems. Going back must
                // leave it locked.
                press({"item 4", "item 4"});
                EXPECT_EQ(shown(), list + " unlock_with_gem");
                back();
                EXPECT_FALSE(unlocked.get());

                press({list + "/play", "unlock_button"});
                EXPECT_EQ(shown(), mixed ? "levels__" : "levels");
                EXPECT_TRUE(unlocked.get());
                // Unlocking costs 5 of the 12 gems, and the request that was called off cost
                // nothing.
                EXPECT_EQ(gems(), 7);
            }
        }
    }
}

// The same pack is item 1 in both menus. Whichever menu it is finished from, and whether by play
// or by coins, the frontiers of both "others" and "all" must go to 2.
TEST_F(pack_lists, a_pack_finished_in_one_menu_family_moves_on_every_family_that_lists_it) {
    const struct {
        std::vector<std::string_view> route;
        bool passed;
    } roads[] = {
        {{"modes_button", "others_button"}, false},
        {{"play_button"}, false},
        {{"modes_button", "others_button"}, true},
    };
    for (const auto& [route, passed] : roads) {
        SCOPED_TRACE(testing::Message() << route.back() << passed);
        start(by_progress);
        // Exactly the price of one pass, so the coin road can pay without a visit to the shop.
        keys().coins_amount().set(services().remote.pass_pack_coin);
        for (const auto target : route) press(target);
        press("item 1");
        if (passed) {
            press("play");
            back();
            press({"pass_pack/pass_pack_with_coin_button",
                   "request_for_pass_pack_with_coins/pass_pack_with_coin_button"});
        }
        // Four solved levels finish the pack. The test of `passed` in the condition skips the loop
        // on the coin road, where the pack is already done.
        for (int level = 0; level < 4 && !passed; ++level) {
            press("play");
            game->solve();
            back();
        }
        EXPECT_EQ(keys().family_pack_frontier_of("others", 1).get(), 2);
        EXPECT_EQ(keys().family_pack_frontier_of("all", 1).get(), 2);
        // The game has to be gone before its data folder is deleted, as it keeps its store there.
        // The next road then begins with no progress.
        game.reset();
        std::filesystem::remove_all(options.data_dir);
    }
}

TEST_F(pack_lists, a_family_that_waits_for_a_pack_finished_elsewhere_moves_on_at_the_next_start) {
    start(by_progress);
    // Marks the first two packs of "all" as rewarded without moving any frontier, as if they had
    // been finished through another menu. The next start has to catch up.
    for (const char* code : {"diverse", "photo"}) keys().mixed_pack_reward_of(code).set(true);
    keys().family_pack_frontier_of("others", 1).set(2);
    // A frontier below 1 counts as 1. From there one finished pack takes it to 2, where it stops.
    keys().family_pack_frontier_of("a clue", 1).set(-3);
    game.reset();

    start(by_progress);
    EXPECT_EQ(keys().family_pack_frontier_of("all", 1).get(), 3) << "past both";
    EXPECT_EQ(keys().family_pack_frontier_of("others", 1).get(), 2) << "its pack 2 is not done";
    EXPECT_EQ(keys().family_pack_frontier_of("a clue", 1).get(), 2) << "from 1, as a frontier below it reads";
    EXPECT_FALSE(store().has_key("english!=!word!current_pack_number")) << "a family with nothing to move";
    press("play_button");
    EXPECT_EQ(selected(), 3);
}

TEST_F(pack_lists, packs_beyond_the_frontier_cannot_be_reached_from_either_view) {
    start(by_progress);
    context().type_of_game = "all";
    keys().family_pack_frontier(1).set(2);
    // The frontier of the topics is set well ahead on purpose: the mixed list must go by its
    // family's frontier of 2 and not by this 7.
    keys().pack_frontier(1).set(7);
    press({"play_button", "item 3"});
    // The tap on pack 3 changes nothing, so the selection stays at the frontier.
    EXPECT_EQ(selected(), 2);
    EXPECT_TRUE(showing("item 3/hard"));

    press("own_button");
    EXPECT_TRUE(showing("item 2"));
    EXPECT_FALSE(showing("item 3"));
}

TEST_F(pack_lists, the_open_view_lists_what_is_left_to_play_and_is_remembered) {
    start();
    complete("animals");
    keys().pack_unlocked("travel").set(true);
    open_topics();
    EXPECT_EQ(text("completed_packs"), "COMPLETED: 1/16");
    // Open packs include completed ones: animals, fruit, sea and travel make 4. The open view
    // leaves out animals, which is done, so it holds three items and travel is its third.
    EXPECT_EQ(text("open_packs"), "OPEN TOPICS: 4/16");

    press("own_button");
    EXPECT_EQ(text("title_subject"), "FRUIT");
    EXPECT_FALSE(showing("item 4"));
    press({"item 3", "item 3"});
    EXPECT_EQ(context().pack_code_for_load, "travel ");

    back();
    // The same pack is item 3 among the open ones and item 6 in the full list. The selection
    // follows the pack, not the position.
    EXPECT_TRUE(game->find("item 3").outlined());
    EXPECT_EQ(text("item 3/Text"), "Travel");
    press("hide_show_lock_packs");
    EXPECT_TRUE(game->find("item 6").outlined());

    press({"own_button", "item 3"});
    // The keys change while the levels are showing, so going back has to rebuild the list. With no
    // open pack left to play it falls back to the full view, and asking for the open view again
    // does not leave it.
    for (const char* code : {"fruit", "sea", "travel"}) complete(code);
    back();
    EXPECT_TRUE(showing("all_button/ul")) << "nothing is left to play";
    press("own_button");
    EXPECT_TRUE(showing("all_button/ul"));
}

TEST_F(pack_lists, a_completed_topic_offers_its_bonus_level_until_that_is_solved) {
    start();
    complete("fruit");
    open_topics();
    press("item 2");
    EXPECT_EQ(text("title_subject"), "FRUIT (COMPLETED)");
    EXPECT_TRUE(showing("item 2/bonus"));
    // The button swings only now and then, so after 4 seconds its rotation is sampled for 30 steps
    // of 0.05 seconds, 1.5 seconds in all, and the largest value is kept. One sample could fall on
    // a moment at rest.
    game->wait(4s);
    float widest_swing = 0;
    for (int frame = 0; frame < 30; ++frame) {
        game->wait(0.05s);
        widest_swing = std::max(widest_swing, game->find("go_to_bonus_button").rotation());
    }
    EXPECT_GT(widest_swing, 0);

    press("go_to_bonus_button");
    EXPECT_EQ(shown(), "bonus_game");
    EXPECT_EQ(context().level.asset_name, "english = bonus__ 2");

    keys().bonus_reward(2).set(true);
    // The restart keeps the data folder, so the selection of pack 2 survives while the stored
    // bonus reward takes the offer away.
    start();
    open_topics();
    EXPECT_EQ(selected(), 2);
    EXPECT_FALSE(showing("go_to_bonus_button"));
    EXPECT_FALSE(showing("item 2/bonus"));
}

TEST_F(pack_lists, tile_packs_have_their_own_selection_and_no_bonus) {
    start();
    complete("tiles2");
    // A stored number past the end of the list must not select a missing item: 500 comes back as
    // 6.
    keys().selected_tile_puzz_pack(1).set(500);
    open_tiles();
    EXPECT_EQ(selected(), 6);

    press("item 2");
    EXPECT_TRUE(showing("picture:watermelon-4"));
    EXPECT_FALSE(showing("go_to_bonus_button"));
    press("item 2");
    EXPECT_EQ(shown(), "levels_tile_puzz");
    EXPECT_EQ(keys().selected_tile_puzz_pack(1).get(), 2);
    // Choosing a tile pack must not write the selection of the topics.
    EXPECT_FALSE(keys().selected_topic_pack(1).exists());
}

TEST_F(pack_lists, topics_and_tiles_send_the_count_of_the_modes_panel_to_a_shared_board) {
    // Catches the rows sent to the score sheet by putting in a handler of its own before the board
    // is shown. Rows for one board overwrite each other in the map, so a shared board yields one
    // number whichever id looks it up.
    const auto best_scores = [&] {
        std::map<std::string, int> best;
        services().sheets.show_scores = [&](const std::vector<board_score>& rows) {
            for (const auto& row : rows) best[row.board] = row.score;
        };
        services().leaderboards.show_leaderboard();
        return best;
    };
    for (const bool parted : {false, true}) {
        start(parted ? R"({"leaderboards": {"topiced": "Topics", "tile_puzz": "Tiles"}})" : "{}");
        complete("animals");
        complete("tiles2");
        press("modes_button");
        const std::string modes_count = text("word_equation_button/progress");
        press({"word_equation_button", "tile_puzz_button"});
        const int tiles = context().lists.tile_puzz_packs->completed_levels_count();
        const int topics = context().lists.packs->completed_levels_count();
        ASSERT_GT(tiles, 0);
        ASSERT_GT(topics, 0);
        // The modes panel shows topics and tiles as one sum, the number that a shared board must
        // get as well.
        EXPECT_THAT(modes_count, HasSubstr(fill_in("{0}/", {topics + tiles})));
        const auto& ids = services().settings.leaderboards;
        EXPECT_EQ(best_scores()[ids.topiced], parted ? topics : topics + tiles);
        EXPECT_EQ(best_scores()[ids.tile_puzz], parted ? tiles : topics + tiles);
        press({"item 2", "item 2"});
        ASSERT_EQ(shown(), "levels_tile_puzz");
        // Asked again from inside a tile pack, since the score of the topics must not depend on
        // the kind of pack that is open.
        EXPECT_EQ(best_scores()[ids.topiced], parted ? topics : topics + tiles);
    }
}

TEST_F(pack_lists, access_blocks_hold_later_packs_back) {
    start();
    // Set before the list opens, because the list is built with it. The stored selection of 9 then
    // falls back to 3, the last pack listed, and no pack follows it.
    services().remote.some_levels_have_access = true;
    keys().selected_topic_pack(1).set(9);
    open_topics();
    EXPECT_TRUE(showing("play_more"));
    EXPECT_FALSE(showing("completed_packs"));
    EXPECT_FALSE(showing("item 4"));
    EXPECT_EQ(selected(), 3);
    EXPECT_FALSE(context().lists.packs->has_next_pack());
}

TEST_F(pack_lists, the_others_menu_plays_picture_sums_as_word_packs) {
    start();
    for (auto& entry : services().catalogues.mixed) {
        // Only the first pack of the "others" menu is turned into picture sums, in memory, so the
        // next start is not affected.
        if (entry.language == "english others")
            entry.packs_Series[0].packs_properties_and_levels[0].type_of_game = pack_kind::pic_eq;
    }
    keys().mode_unlocked(game_mode::others).set(true);
    press({"modes_button", "others_button", "item 1"});
    EXPECT_EQ(context().type_of_game_, "icon_eq");
    press("packs__/play");
    EXPECT_EQ(context().type_of_game_, "word");
}

TEST_F(pack_lists, missing_content_leaves_nothing_stale_and_a_missing_level_is_told) {
    start();
    press({"play_button", "item 6"});
    EXPECT_TRUE(showing("equation/square 2"));
    back();

    // A level that the catalogue counts but the install lacks is told, with its file.
    services().catalogues.mixed[0].packs_Series[0].packs_properties_and_levels[5].levels_count = 77;
    complete("word");
    EXPECT_THAT(
        [&] {
            press({"play_button", "item 6"});
        },
        testing::ThrowsMessage<input_error>(HasSubstr("equation_word.51.json: is missing")));

    // The exception cut the game off in the middle of an action, so a new one is started before
    // the empty catalogue is tried.
    game.reset();
    start();
    // With no packs at all the list must open without items and without the preview of a pack
    // shown earlier.
    services().catalogues.mixed.clear();
    press("play_button");
    EXPECT_FALSE(showing("item 1"));
    EXPECT_FALSE(showing("one_picture"));
}

TEST_F(pack_lists, a_series_opens_by_completed_levels_and_leads_to_the_topics) {
    start();
    for (const char* code : {"animals", "fruit"}) complete(code);
    open_series();
    // The two completed topics give 10 levels and the third series asks for 11, so the message
    // below says that 1 is left.
    EXPECT_EQ(text("item 3/lock2/Text"), "<sprite index=1>10/11 LvL");
    EXPECT_EQ(text("item 4/lock2/Text"), "<sprite index=1>LOCK");
    press({"item 3", "item 3"});
    EXPECT_EQ(shown(), "series");
    EXPECT_EQ(text("middle_text"), "COMPLETE 1 LEVEL TO UNLOCK");
    press("own_button");
    EXPECT_FALSE(showing("item 3"));
    back();

    // Two more topics carry the count past 11, which opens the third series and leaves the fourth
    // locked.
    for (const char* code : {"sea", "garden"}) complete(code);
    press("series_button");
    EXPECT_EQ(text("open_packs"), "UNLOCKED PACKS: 3/4");
    EXPECT_TRUE(showing("item 1/completed"));
    press({"item 3", "series/play"});
    EXPECT_EQ(shown(), "packs");
    EXPECT_EQ(keys().selected_serie().get(), 3);
    EXPECT_TRUE(showing("item 1")) << "choosing a series filters nothing";
}

TEST_F(pack_lists, a_toggle_names_what_its_list_and_counter_count) {
    // Farsi names a series apart from a pack, where English calls both packs.
    start_in("farsi");
    open_series();
    // The label is stored in logical order but drawn right to left, so the expected text goes
    // through the same reordering. The toggle breaks its line where the counter has a blank.
    EXPECT_EQ(text("hide_show_lock_packs/Text"), to_display_order("مجموعه‌های\nباز"));
    EXPECT_THAT(text("open_packs"), HasSubstr(to_display_order("مجموعه‌های باز")));
    game->return_to_menu();
    open_topics();
    EXPECT_EQ(text("hide_show_lock_packs/Text"), to_display_order("بسته‌های\nباز"));
}

}  // namespace
}  // namespace we
