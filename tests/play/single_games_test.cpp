/*
 * Plays the single-player equation screens (`game`, `master_game`, `bonus_game`, `pro_game` and
 * `daily_game`) from the outside: each test opens a level, taps parts and checks the row, the
 * screens shown, the coins, the stored keys and the reported events. Most tests use one made-up
 * level whose answers and wrong parts are known, and others walk through the shipped packs by
 * their buttons. Calling `start()` again in the middle of a test restarts the game over the same
 * store, which shows what a player keeps. `take_events` hands over the events gathered so far, so
 * a later check sees just the newer ones.
 */
#include "games/single/equation_game.h"
#include "platform/rtl_text.h"
#include "play/board_test.h"

namespace we {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// The middle one of the three levels that `open_sample` makes, so solving it does not finish the
// pack; `sample 3` serves for that.
constexpr const char* sample = "english = sample 2";

struct single_games : board_test {
    void SetUp() override { start(); }

    /// A level that every screen can play, with equal parts, a second alternative and ten wrong parts.
    void open_sample(std::string_view screen) {
        // The index in this list is the number in a tile's name: `part 0` is @banana, `part 3` and
        // `part 5` are the two equal NA, `part 4` is BA. The first alternative uses four of the
        // fourteen parts, which leaves ten wrong ones; tests count on these numbers, so a change
        // of the order or the length breaks them.
        level_ made =
            level_of({"BA NA NA @banana", "PA NA MA @hat"}, "@banana @hat @sun NA BA NA PA MA TO UP IN ON AT SO");
        // The first alternative doubles as the level's main equation, and it is the one that the
        // hints fill in.
        made.correct_word_equation = made.correct_word_equations[0].correct_word_equation;
        // Three signs stand between four parts: BA + NA + NA = @banana.
        made.pro_level_base_info_.signs = {"+", "+", "="};
        // Five columns by three rows give fifteen cells for the fourteen parts, with parts 0 to 4
        // in one line.
        made.dimension_of_grid_for_word_equation = {5, 3};
        for (const char* name : {"english = sample 1", sample, "english = sample 3"})
            *services().levels.find_or_create(name) = made;
        // With this flag set the level opens guided, with a pointer and without hint buttons. A
        // test that wants the guide has to set it after this call and open the level again.
        services().keys.tutorial_not_completed("sample").set(false);
        open(screen, sample);
    }

    // Works while an equation screen is showing; for a game of another type the cast to a
    // reference throws `std::bad_cast`.
    equation_game& controller() { return dynamic_cast<equation_game&>(*services().context.games.showing()); }

    /// Leaves the topic lists on level 1 of pack 1.
    void visit_first_topic() {
        press({"modes_button", "word_equation_button", "topic_shop_button", "item 1"});
        ASSERT_EQ(shown(), "levels");
        game->return_to_menu();
    }

    // The first press opens the popup that offers the hint and the second one buys it, for 80
    // coins.
    void buy_add_hint() { press({"hint_button_add", "hint_button_show"}); }
    // The popup's button has the same name as the one on the screen, so the path through the popup
    // tells them apart.
    void buy_remove_hint() { press({"hint_button_remove", "request_for_hint_equation_remove/hint_button_remove"}); }

    // Goes from the main menu to the level that the pack's list offers, unlocking the pack on the
    // way.
    void open_mixed_pack(int pack) {
        const auto item = "item " + std::to_string(pack);
        services().keys.rated().set(true);
        press({"play_button", item, "play", "unlock_button"});
        // Unlocking can leave the player on the list of packs, and then the pack needs a second
        // press to open its levels.
        if (shown() == "packs__") press(item);
        press("levels__/play");
    }

    /// Of the open level's alternative, as for `row_of`.
    std::string alternative(int index) {
        // Writes pictures with an @ and words as they are, the notation that `play` and `row_of`
        // read, so the result can be played or compared directly.
        std::vector<std::string> names;
        for (const auto& part : level().correct_word_equations.at(index).correct_word_equation) {
            names.push_back(part.image ? "@" + part.image.name() : part.word_part);
        }
        return join(names, " ");
    }
};

TEST_F(single_games, parts_go_in_by_kind_come_back_by_taps_and_are_judged_when_the_row_is_full) {
    open_sample("game");
    // A picture is refused while the next empty square wants a word: the row stays empty and just
    // the sound tells.
    play("@banana");
    EXPECT_EQ(row(), row_of("_ _ _ _"));
    EXPECT_EQ(game->sounds_played().back(), "wrong");

    play("NA BA NA @banana");
    EXPECT_TRUE(game->find("text_for_wrong"));
    // `part 5` is the second NA and lies in square 2. Tapping it must empty that square and not
    // square 0, which holds the equal `part 3`.
    press("part 5");
    EXPECT_EQ(row(), row_of("NA BA _ @banana"));
    EXPECT_TRUE(game->find("text_for_doing"));
    // Square 2 is empty already, so only the picture in the last square is left.
    press({"square 0", "square 1"});
    EXPECT_EQ(parts_in_use(), 1);

    // The three words fill the gaps before the picture that stayed. The tap comes before `settle`,
    // while the solved row is still being celebrated, and must not take BA out again.
    lay("BA NA NA");
    game->tap("part 4");  // too late: the row is right
    game->settle();
    EXPECT_EQ(shown(), "levels level_s_reward");
}

TEST_F(single_games, the_bonus_and_pro_screens_ask_for_an_equation_alike) {
    for (const char* screen : {"bonus_game", "pro_game"}) {
        SCOPED_TRACE(screen);
        open_sample(screen);
        EXPECT_EQ(text("text_for_doing"), "MAKE AN EQUATION!");
        game->return_to_menu();
    }
}

// All four screens play the same level and share its saved state, so each round has to end with
// the level solved, or the next screen would open with hints already in place.
TEST_F(single_games, hints_are_charged_and_only_they_survive_a_restart) {
    // The number beside each screen is how many wrong parts one remove hint takes away there.
    const std::pair<const char*, int> screens[] = {{"game", 4}, {"master_game", 6}, {"bonus_game", 3}, {"pro_game", 3}};
    for (const auto& [screen, removed] : screens) {
        SCOPED_TRACE(screen);
        services().keys.coins_amount().set(500);
        open_sample(screen);
        ASSERT_EQ(parts_in_use(), 0);
        play("NA BA");
        // The answer begins with BA NA, so both parts lie in wrong squares. The hint puts BA first
        // and sends the player's own parts back.
        buy_add_hint();
        EXPECT_EQ(row(), row_of("BA _ _ _"));
        buy_remove_hint();
        // Two hints at 80 coins each: 500 - 160 = 340.
        EXPECT_EQ(coins(), 340);
        press("square 0");
        play("NA");

        // The NA played just before is the player's own and must be gone after the restart, while
        // the hinted BA stays.
        start();
        open_sample(screen);
        EXPECT_EQ(row(), row_of("BA _ _ _"));
        // Removed parts count as in use: on `game` that is 1 hinted + 4 removed = 5.
        EXPECT_EQ(parts_in_use(), 1 + removed);
        game->solve();
        game->return_to_menu();
    }
    // One hint of each kind on each of four screens; the counts belong to the level and outlive
    // both restarts and solving.
    EXPECT_EQ(store().get_int("english = sample 2!amount_of_add_hints"), 4);
    EXPECT_EQ(store().get_int("english = sample 2!amount_of_remove_hints"), 4);
}

TEST_F(single_games, the_remove_button_dims_once_no_wrong_part_is_left) {
    services().keys.coins_amount().set(500);
    open_sample("game");
    const node button = game->find("hint_button_remove");
    EXPECT_EQ(button.opacity(), 1);
    // On `game` a hint removes four parts, so ten wrong ones become six, then two. The third hint
    // takes those last two, fewer than its usual four, and only then does the button dim.
    for (const int left : {6, 2}) {
        buy_remove_hint();
        EXPECT_EQ(button.opacity(), 1) << left << " of ten are left";
    }
    buy_remove_hint();
    EXPECT_EQ(button.opacity(), hint_bar::dimmed);
    // The dimmed button opens no popup, so the screen stays as it was.
    press("hint_button_remove");
    EXPECT_EQ(shown(), "game");
}

TEST_F(single_games, a_player_without_coins_gets_the_shop_or_a_video) {
    // One coin less than a hint costs.
    services().keys.coins_amount().set(79);
    services().remote.hint_with_ad = false;
    open_sample("pro_game");
    press("hint_button_add");
    EXPECT_EQ(shown(), "pro_game shop");
    back();

    services().remote.hint_with_ad = true;
    press({"hint_button_add", "hint_button_show_with_ad"});
    EXPECT_EQ(row(), row_of("BA _ _ _"));
    EXPECT_EQ(coins(), 79);
}

TEST_F(single_games, leaving_during_the_last_hint_strands_nothing_and_finishes_the_level_next_time) {
    open_sample("bonus_game");
    for (int hint = 0; hint < 3; ++hint) buy_add_hint();
    // The fourth hint fills the last square. It is asked of the game directly and nothing settles
    // afterwards, so the next steps happen while its part is still on the way.
    services().context.games.showing()->do_hint_add();
    game->tap("hint_button_remove");
    EXPECT_EQ(shown(), "bonus_game");
    back();
    ASSERT_EQ(shown(), "packs");

    // The last hint was saved before the player left, so the row is complete on opening.
    // `game->open` does not wait, which lets the test see that no moving part is left over before
    // `settle` finishes the level.
    game->open("bonus_game", sample);
    EXPECT_FALSE(game->find("arriving"));
    game->settle();
    EXPECT_EQ(shown(), "packs pics_mode_reward");
}

TEST_F(single_games, damaged_hint_arrays_give_a_fresh_start) {
    const auto state = services().keys.state_of_asset(sample);
    // Marks the level as already begun, so that the saved arrays are taken into account.
    state.level_new_start().set(false);
    // One entry for a row of four squares: the wrong length.
    state.answered_equation_parts_hinted().set({true});
    // Has the right length, but would remove all fourteen parts, the answer's own among them.
    state.parts_in_down_hinted().set(std::vector<bool>(14, true));
    open_sample("pro_game");
    EXPECT_EQ(parts_in_use(), 0);

    // Now the row's array has a fitting length and the other one cannot be read; one bad array is
    // enough to start afresh.
    state.answered_equation_parts_hinted().set({true, false, false, false});
    store().set_text(state.parts_in_down_hinted().name(), "damaged");
    open_sample("pro_game");
    EXPECT_EQ(parts_in_use(), 0);
    log.problems.clear();
}

TEST_F(single_games, a_level_that_cannot_be_played_is_logged_and_leads_back) {
    // Creates levels with a name and no content. The names `none 1` and `one 99` below are not
    // created at all, so both an empty and an unknown level are covered.
    services().levels.find_or_create("english = empty 1");
    services().levels.find_or_create("english six 99");
    const std::array<const char*, 3> cases[] = {
        {"game", "english = empty 1", "levels"},      {"master_game", "english = none 1", "master_levels"},
        {"bonus_game", "english = empty 1", "packs"}, {"game", "english six 99", "levels"},
        {"game", "english one 99", "levels"},
    };
    for (const auto& [screen, asset, list] : cases) {
        // Opening throws, yet the game has to stay usable and come to rest on the list that
        // belongs to the screen.
        EXPECT_THROW(game->open(screen, asset), play_error);
        game->settle();
        EXPECT_EQ(shown(), list);
        // Takes the problems out of the log, so that a case cannot pass on the message of an
        // earlier one with the same level name.
        EXPECT_THAT(std::exchange(log.problems, {}), Contains(HasSubstr(asset)));
    }

    game->return_to_menu();
    complete_mixed_levels(11);
    // Without a daily catalogue there is no puzzle to open; the menu must stay, and in its place,
    // not half moved away.
    services().catalogues.daily.clear();
    press("daily_puzzle_button");
    EXPECT_EQ(shown(), "main_menu");
    EXPECT_EQ(game->find("main_menu").local_position(), vec2(0));
    EXPECT_THAT(std::exchange(log.problems, {}), Contains(HasSubstr("daily_game")));
}

TEST_F(single_games, the_first_level_of_the_first_pack_is_guided_and_the_last_pays_for_the_pack) {
    press({"modes_button", "word_equation_button", "topic_shop_button"});
    open("game", "english = single 1");
    EXPECT_FALSE(game->find("hint_button_add"));
    EXPECT_EQ(game->find("pointer").child("Text").text(), level().correct_word_equation[0].word_part);
    game->solve();
    EXPECT_EQ(shown(), "levels level_s_reward");
    EXPECT_EQ(store().get_int("english!=!single!current_level_number"), 2);
    back();

    // `single 3` is the last level of the pack. Solving it ends the pack even though level 2 was
    // skipped, and a second solving leads back to the list without a reward.
    for (const char* afterwards : {"packs pack_s_reward", "packs"}) {
        open("game", "english = single 3");
        EXPECT_FALSE(game->find("pointer"));
        game->solve();
        EXPECT_EQ(shown(), afterwards);
        game->return_to_menu();
    }
    EXPECT_EQ(services().context.previouse_levels_count, 3);
    EXPECT_EQ(services().context.pack_name_for_reward_previous, "One Equation");
    EXPECT_EQ(store().get_int("english!=!1!pack_reward_is_given"), 1);
    EXPECT_EQ(store().get_int("english!=!current_pack_number"), 2);
    // A replayed level is reported again, a pack just once.
    EXPECT_THAT(take_events(), ElementsAre("english!passed level=1", "english!passed level=3", "english!passed pack=1",
                                           "english!passed level=3"));
}

TEST_F(single_games, the_master_screen_pays_once_and_has_no_pack_end) {
    for (const char* afterwards : {"master_levels level_s_reward", "master_levels"}) {
        open("master_game", "english = single 3");
        EXPECT_EQ(text("title_level_number"), "MASTER LEVEL 3");
        game->solve();
        EXPECT_EQ(shown(), afterwards);
        game->return_to_menu();
    }
    // Two solvings give two `!passed` events, but the event that is the bare level name comes
    // once, with the first.
    EXPECT_THAT(take_events("single 3"), ElementsAre(EndsWith("!passed"), "english = single 3", EndsWith("!passed")));
    EXPECT_FALSE(store().has_key("english!=!current_pack_number"));
}

TEST_F(single_games, the_advert_gate_needs_time_an_interval_and_enough_packs) {
    struct gate {
        float playing_time;
        int interval;
        int pack_frontier;
        bool passes;
    };
    // The first row passes and each other row spoils one condition. Solving raises the count from
    // 3 to 4, which an interval of 2 divides and 3 does not; an interval of 0 shows no advert at
    // all.
    for (const auto& [playing_time, interval, pack_frontier, passes] :
         {gate{200, 2, 6, true}, {100, 2, 6, false}, {200, 3, 6, false}, {200, 0, 6, false}, {200, 2, 5, false}}) {
        open_sample("master_game");
        // Replaces the whole structure, so the `word_equation` that a passing row sets does not
        // carry over into the next.
        services().ads.pacing = {.playing_time = playing_time, .played_levels = 3};
        services().remote.after_several_level_show_ad = interval;
        services().keys.pack_frontier(1).set(pack_frontier);
        play("BA NA NA @banana");
        EXPECT_EQ(services().ads.pacing.played_levels, 4);
        EXPECT_EQ(services().ads.pacing.word_equation, passes) << playing_time << " " << interval;
        game->return_to_menu();
    }
}

TEST_F(single_games, each_screen_has_its_own_rule_for_asking_for_a_rating) {
    struct occasion {
        const char* screen;
        int level_number;
        float review_time;
        int minimum_packs;
        bool asks;
    };
    // For `game`, level 2 asks at 121 with no packs required, and either 110 or one required pack
    // stops it. Level 8 asks on `pro_game` but not on `master_game`, where level 4 does;
    // `bonus_game` does not ask even at 301.
    const occasion occasions[] = {
        {"pro_game", 8, 301, 0, true},    {"pro_game", 3, 301, 0, false},    {"pro_game", 4, 290, 0, false},
        {"master_game", 4, 301, 0, true}, {"master_game", 8, 301, 0, false}, {"master_game", 4, 290, 0, false},
        {"game", 2, 121, 0, true},        {"game", 2, 110, 0, false},        {"game", 2, 121, 1, false},
        {"bonus_game", 4, 301, 0, false},
    };
    visit_first_topic();
    open_sample("game");
    // Takes chance out of the result, so the table alone decides.
    services().remote.rate_chance = 1;
    // `open_sample` made levels 1 to 3; the others are copies of the level that is open now.
    for (int number = 4; number <= 8; ++number) {
        *services().levels.find_or_create(fill_in("english = sample {0}", {number})) = level();
    }
    for (const auto& [screen, level_number, review_time, minimum_packs, asks] : occasions) {
        services().ads.review_time = review_time;
        services().remote.minimum_pass_levels_for_rate = minimum_packs;
        game->open(screen, fill_in("english = sample {0}", {level_number}));
        // The question comes by itself some time after opening, with no part played.
        game->wait(3.2s);
        EXPECT_EQ(shown().ends_with(" rate"), asks) << screen << " " << level_number << " " << review_time;
        game->return_to_menu();
    }
}

TEST_F(single_games, a_pack_is_reported_as_the_stars_begin_and_rewarded_when_they_end) {
    visit_first_topic();
    const picture topic = services().context.pack_image;
    ASSERT_TRUE(topic);
    for (const char* screen : {"game", "pro_game"}) {
        SCOPED_TRACE(screen);
        open_sample(screen);
        open(screen, "english = sample 3");
        // Set after opening, and the previous picture cleared, so that the check below proves that
        // this very solving moved the one into the other.
        services().context.pack_image = topic;
        services().context.pack_image_previous = {};
        lay("BA NA NA @banana");
        game->wait(0.5s);
        EXPECT_THAT(take_events("passed pack"), testing::SizeIs(1));
        // At 1.7 seconds after the row is laid the cover still hides the screen; the reward
        // follows by 2.1 seconds.
        game->wait(1.2s);
        EXPECT_EQ(shown(), std::string(screen) + " cover");
        game->wait(0.4s);
        EXPECT_THAT(shown(), HasSubstr("reward"));
        EXPECT_EQ(services().context.pack_image_previous, topic);
        EXPECT_THAT(take_events("passed pack"), IsEmpty());
        game->return_to_menu();
    }
}

TEST_F(single_games, a_late_hint_leaves_the_row_of_a_second_alternative_alone) {
    open_sample("bonus_game");
    // Solves with the second alternative. The hints asked for before the game settles would bring
    // in BA from the first one, so the row must be closed to them by then.
    lay("PA NA MA @hat");
    controller().do_hint_add();
    controller().do_hint_remove();
    game->settle();
    EXPECT_EQ(shown(), "packs pics_mode_reward");
    EXPECT_EQ(parts_in(game->find("answer/equation/row")), row_of("PA NA MA @hat"));
}

TEST_F(single_games, a_scene_can_end_the_tutorial_or_choose_a_grid_and_the_row_stays) {
    open_sample("pro_game");
    services().keys.tutorial_not_completed("sample").set(true);
    open("pro_game", sample);
    play("BA");
    controller().anti_tutorial();
    controller().make_parts_for_word_equation_back_up();
    EXPECT_FALSE(game->find("pointer"));
    EXPECT_TRUE(game->find("hint_button_add"));
    // Part 4 is the last of the first five, so with five columns it stands level with part 0.
    EXPECT_EQ(game->find("part 4").world_position().y, game->find("part 0").world_position().y);
    play("@sun");
    EXPECT_EQ(row(), row_of("BA @sun _ _"));
}

TEST_F(single_games, the_daily_puzzle_guides_a_beginner_on_the_first_day_only) {
    complete_mixed_levels(11);
    visit_first_topic();
    press("daily_puzzle_button");
    const node pointer = game->find("pointer");
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer.box_look().fill, pointer_magenta);
    EXPECT_EQ(pointer.world_position(), controller().next_correct_tap().world_position());
    EXPECT_FALSE(game->find("hint_button_add"));
    game->solve();

    // The tests begin on March 10, 2025; this restarts the game a day later with the same store.
    options.date.day = 11;
    start();
    back();  // the daily gift
    visit_first_topic();
    press("daily_puzzle_button");
    ASSERT_EQ(shown(), "daily_game");
    EXPECT_FALSE(game->find("pointer"));
    EXPECT_TRUE(game->find("hint_button_add"));
}

TEST_F(single_games, the_daily_date_is_shown_in_the_calendar_of_the_language_and_kept_in_the_gregorian_one) {
    start_in("farsi");
    complete_mixed_levels(11);
    press("daily_puzzle_button");
    // The same day as March 10, 2025 in the Persian calendar. The stored key keeps the Gregorian
    // date, so it does not depend on the language.
    EXPECT_EQ(text("title_pack_name"), to_display_order("۲۰ اسفند ۱۴۰۳"));
    EXPECT_TRUE(services().keys.daily_started({2025, 3, 10}).get());
}

TEST_F(single_games, the_daily_puzzle_pays_once_a_date_and_stays_on_its_screen) {
    complete_mixed_levels(11);
    const int before = coins();
    press("daily_puzzle_button");
    EXPECT_EQ(text("title_pack_name"), "March 10, 2025");
    EXPECT_EQ(text("reward/Text"), "+150");
    buy_remove_hint();
    EXPECT_EQ(parts_in_use(), 6);
    game->solve();
    for (const char* hint : {"hint_button_add", "hint_button_remove"}) EXPECT_EQ(game->find(hint).opacity(), 0.5f);
    // After solving, the hint button, the squares and the parts must do nothing, not even sound
    // wrong; the claim button alone still works.
    press({"claim_daily_puzzle_s_reward_button", "hint_button_add", "square 0"});
    for (const node& part : game->find("parts_for_word_equation").children()) game->tap(part);
    EXPECT_THAT(game->sounds_played(), testing::Not(Contains("wrong")));
    EXPECT_EQ(shown(), "daily_game");
    EXPECT_TRUE(game->find("reward")) << "a showing keeps the badge that it opened with";
    // One hint paid and one reward received: 70 coins more than before.
    EXPECT_EQ(coins(), before - 80 + 150);
    const part_row solution = row();
    EXPECT_THAT(take_events("daily"), ElementsAre("english!started daily=1", HasSubstr("english daily 1=")));

    back();
    // Playing again on the same date brings the same puzzle with an empty row and without the
    // badge, and it pays and reports nothing.
    press({"daily_puzzle_button", "play_again_button"});
    EXPECT_FALSE(game->find("reward"));
    EXPECT_EQ(text("title_pack_name_2"), "March 10, 2025");
    EXPECT_EQ(parts_in_use(), 0);
    EXPECT_EQ(game->find("hint_button_add").opacity(), 1);
    game->solve();
    EXPECT_EQ(shown(), "daily_game");
    EXPECT_EQ(row(), solution);
    EXPECT_THAT(take_events("daily"), IsEmpty());

    options.date.day = 11;
    start();
    back();  // the daily gift
    press("daily_puzzle_button");
    game->solve();
    EXPECT_EQ(shown(), "daily_game daily_puzzle_reward");
    EXPECT_NE(row(), solution);
    // Three solvings on two dates count as two.
    EXPECT_EQ(store().get_int("englishplayed_daily_puzlles_amount"), 2);
}

TEST_F(single_games, word_and_icon_packs_guide_once_and_accept_a_second_alternative) {
    for (const auto& [pack, kind] : {std::pair<int, std::string>{4, "icon_eq"}, {6, "word"}}) {
        open_mixed_pack(pack);
        ASSERT_EQ(shown(), "pro_game");
        EXPECT_TRUE(game->find("pointer"));
        EXPECT_FALSE(game->find("hint_button_add"));
        for (int number = 1; number <= 4; ++number) {
            ASSERT_EQ(services().context.level.asset_name, fill_in("english = {0} {1}", {kind, number}));
            // Only the first level of each pack is guided; the reward's button leads straight on
            // to the next level, and after the fourth to the list of packs.
            EXPECT_EQ(bool(game->find("pointer")), number == 1);
            game->solve();
            EXPECT_EQ(shown(), number < 4 ? "levels__ pics_mode_reward" : "packs__ pics_mode_reward");
            press("pics_mode_reward_button");
        }
        EXPECT_EQ(store().get_int("english!=!" + kind + "!!pack_reward_is_given"), 1);
        EXPECT_THAT(take_events(), Contains("english!passed level " + kind + "=4"));

        game->return_to_menu();
        open("pro_game", "english = " + kind + " 1");
        // The level has paid already, so its other answer is accepted and leads back to the list
        // without a reward.
        play(alternative(1));
        EXPECT_EQ(shown(), "levels__");
        EXPECT_EQ(store().get_int("english = " + kind + " 1solved pic"), 1);
        game->return_to_menu();
    }
}

TEST_F(single_games, the_mode_lists_get_their_own_pro_levels_back) {
    services().keys.level_frontier_of("diverse").set(5);
    // The last value is the level that the list should offer: 1 for a fresh player, and 5 from the
    // frontier set above.
    const std::tuple<std::string, std::string, int> lists[] = {{"pro_levels", "pro", 1},
                                                               {"master_levels", "diverse", 5}};
    for (const auto& [list, code, number] : lists) {
        if (!game->find("play_panel")) press("modes_button");
        press({list + "_button", "play"});
        ASSERT_EQ(shown(), "pro_game");
        EXPECT_EQ(services().context.level.asset_name, fill_in("english = {0} {1}", {code, number}));
        // Both lists open the same screen, so going back shows whether the game remembers which of
        // them it came from.
        back();
        ASSERT_EQ(shown(), list);
        press("play");
        game->solve();
        EXPECT_EQ(shown(), list + " pics_mode_reward");
        EXPECT_EQ(services().keys.level_frontier_of(code).get(), number + 1);
        EXPECT_TRUE(services().keys.level_reward_of(code, number).get());
        game->return_to_menu();
    }
    EXPECT_THAT(take_events("passed pack"), IsEmpty());
}

TEST_F(single_games, a_bonus_level_pays_its_coins_once_and_no_gem) {
    services().keys.level_frontier_of("animals").set(6);
    press({"modes_button", "word_equation_button", "topic_shop_button", "go_to_bonus_button"});
    ASSERT_EQ(shown(), "bonus_game");
    EXPECT_EQ(text("title_pack_name_2"), "+50<sprite index=0> +1<sprite index=3>");
    const auto before = std::pair{coins(), gems()};
    game->solve();
    EXPECT_EQ(parts_in(game->find("answer/equation/row")), row_of(alternative(0)));
    press("pics_mode_reward_button");

    open("bonus_game", "english = bonus__ 1");
    game->solve();
    EXPECT_EQ(shown(), "packs");
    // Solved twice, paid once: exactly 50 coins more and the same number of gems.
    EXPECT_EQ(std::pair(coins(), gems()), std::pair(before.first + 50, before.second));
}

TEST_F(single_games, a_right_to_left_row_reads_the_same_in_the_reward_popup) {
    start_in("farsi");
    open("pro_game", "farsi = word 1");
    EXPECT_EQ(text("title_level_number"), "\u06F1 " + services().language.text().word_for_level);
    game->solve();
    const node first = game->find("answer/square 0");
    // Square 0 stands to the right of square 1, so the row runs from right to left by its order;
    // the positive axis shows that the tiles themselves are not mirrored.
    EXPECT_GT(first.world_position().x, game->find("answer/square 1").world_position().x);
    EXPECT_GT(first.to_world().x_axis.x, 0);
}

TEST_F(single_games, every_shipped_level_can_be_opened_and_has_a_first_move) {
    int opened = 0;
    for (const auto& name : services().levels.names()) {
        const level_& each = *services().levels.load(name);
        const bool has_signs = !each.pro_level_base_info_.signs.empty();
        // Levels with no signs, no equation and no parts have nothing to play and are passed over.
        if (!has_signs && each.correct_word_equation.empty() && each.word_image_parts_.empty()) continue;
        const bool daily = name.find("daily") != std::string::npos;
        // The level's content and name choose a screen that can play it: signs need `pro_game`,
        // and daily levels open on `master_game`.
        game->open(has_signs ? "pro_game" : daily ? "master_game" : "game", name);
        EXPECT_TRUE(services().context.games.showing()->next_correct_tap()) << name;
        ++opened;
    }
    // Keeps the test from passing on an empty list of levels or on one where nearly all were
    // passed over.
    EXPECT_GT(opened, 100);
}

}  // namespace
}  // namespace we
