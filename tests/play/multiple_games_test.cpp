/*
 * Plays the word-row and picture-tile puzzle screens as a user would, through taps, waits and the
 * back button, and compares the result with the scene, coins, stored keys, sounds and reported
 * events. A test starts the game, reaches a level through the menus or opens it directly, then
 * lays parts and looks at what is shown. Made-up levels are written into the level store before
 * the screen opens. Progress outlives a second start within one test, so the order of steps and of
 * table entries can matter. Where a moment in mid-animation counts, a test waits a fixed time
 * instead of letting the game settle.
 */
#include "games/common/hint_bar.h"
#include "games/rows.h"
#include "platform/rtl_text.h"
#include "play/board_test.h"

namespace we {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* topic_screen = "multiple_equation_game";

// Adds made-up levels and finished tutorials to the common board fixture, so that a test can
// choose the exact rows and parts it needs.
struct multiple_games : board_test {
    // The keys are phrased negatively: false means the tutorial is done. The key for "icon" is not
    // in the list, so a test that needs that one out of the way sets it itself.
    void skip_tutorials() {
        for (const char* name : {"topiced", "diverse", "tile_puzz", "photo", "normal", "clue"}) {
            services().keys.tutorial_not_completed(name).set(false);
        }
    }

    // Stores the level under the name sample 1, replacing what an earlier call put there, and then
    // opens it. Progress saved under that name is not touched here, which lets a test reopen the
    // same level and look at what was kept.
    void open_made_up(std::string_view screen, const level_& level) {
        *services().levels.find_or_create("english = sample 1") = level;
        // Gives the pack a second level, so that sample 1 is not its last one.
        services().levels.find_or_create("english = sample 2");
        skip_tutorials();
        open(screen, "english = sample 1");
    }

    // The rows need 3 + 3 + 4 = 10 parts and the pool holds 12. TO and UP belong to no row and are
    // the wrong parts that the hint tests count on, while NA is there twice because one row uses
    // it twice.
    void open_sample() {
        open_made_up(topic_screen, level_of({"SUN SET @sun", "PAN DA @panda", "BA NA NA @banana"},
                                            "@sun @panda @banana SUN SET PAN DA BA NA NA TO UP"));
    }
};

// Goes through the menus with the tutorial still to be done, then solves the same level again to
// see that neither coins nor progress are given twice.
TEST_F(multiple_games, the_first_topic_level_guides_two_rows_and_pays_only_once) {
    start();
    press({"modes_button", "word_equation_button", "topic_shop_button", "item 1", "play"});
    ASSERT_EQ(shown(), topic_screen);
    const int before = coins();
    const auto equations = level().correct_word_equations;

    // The first two rows are guided. The add hint is absent until both are done.
    for (const int equation : {0, 1}) {
        EXPECT_FALSE(game->find("hint_button_add"));
        for (std::size_t slot = 0; slot < equations[equation].correct_word_equation.size(); ++slot) {
            auto tiles = game->find("parts_for_word_equation").children();
            // During the tutorial the one part that can be tapped is the one under the pointer.
            // Dropping the others must therefore leave exactly one, and its position must equal
            // the pointer's.
            std::erase_if(tiles, [](const node& tile) { return !tile.tappable(); });
            ASSERT_EQ(tiles.size(), 1);
            EXPECT_EQ(tiles[0].world_position(), game->find("pointer").world_position());
            game->tap(tiles[0]);
            game->settle();
        }
        EXPECT_EQ(text("text_for_correct"), to_upper(equations[equation].word));
    }
    EXPECT_TRUE(game->find("hint_button_add"));
    EXPECT_FALSE(game->find("pointer"));

    game->solve();
    EXPECT_EQ(shown(), "levels level_s_reward");
    back();
    // A level pays its reward plus one coin for each part of its rows. Rows of 3, 3 and 4 parts
    // would add 10 coins to the level reward.
    int earned = services().remote.level_reward;
    for (const auto& equation : equations) earned += static_cast<int>(equation.correct_word_equation.size());
    EXPECT_EQ(coins(), before + earned);

    // On the replay the board starts empty and without a pointer, and solving it leads to the
    // plain level list with the coins unchanged.
    press({"item 1", "play"});
    EXPECT_FALSE(game->find("pointer"));
    EXPECT_EQ(parts_in_use(), 0);
    game->solve();
    EXPECT_EQ(shown(), "levels");
    EXPECT_EQ(coins(), before + earned);
    // The second solve of level 1 must not move progress on to 3.
    EXPECT_EQ(store().get_int("english!=!animals!current_level_number"), 2);
}

// Follows one level from a refused part to its reward, solving the rows in the order two, three,
// one.
TEST_F(multiple_games, rows_are_judged_when_full_and_solved_in_any_order) {
    start();
    open_sample();
    const auto state = services().keys.state_of_asset("english = sample 1");
    // Rows are counted from one here. The row on the board has one hint flag per square, while a
    // row that has not been on the board yet has an empty list.
    EXPECT_THAT(state.answered_equation_parts_hinted(1).get(), ElementsAre(false, false, false));
    EXPECT_THAT(state.answered_equation_parts_hinted(2).get(), IsEmpty()) << "until the row is played";
    // A picture tapped into the empty row does not stay: the squares are empty again and the last
    // sound is the wrong one. Word parts such as PAN and SET do stay until the row is full.
    play("@sun");
    EXPECT_EQ(row(), row_of("_ _ _"));
    EXPECT_EQ(game->sounds_played().back(), "wrong");

    // Four parts are tapped for three squares, so TO finds no place. The full row mixes two
    // answers and is marked wrong.
    play("PAN SET @panda TO");
    EXPECT_EQ(row(), row_of("PAN SET @panda"));
    EXPECT_TRUE(game->find("text_for_wrong"));
    // Taking one part back clears the verdict and leaves two parts in use. DA then fills the gap
    // in the middle and completes PAN DA @panda.
    press("equation/square 1");
    EXPECT_FALSE(game->find("text_for_wrong"));
    EXPECT_EQ(parts_in_use(), 2);

    play("DA");
    EXPECT_EQ(parts_in(game->find("solved row")), row_of("PAN DA @panda"));
    // Shelves are filled in the order of solving. The level's second row was solved first and so
    // stands on equation_1, and the third row follows on equation_2.
    EXPECT_EQ(game->find("solved row").world_position(), game->find("equation_1").world_position());

    // Changing rows while a part is still arriving.
    lay("SUN");
    press("hint_button_change");
    // Four empty squares show that the four-part row is now on the board. SUN must neither follow
    // it there nor be left hanging in flight.
    EXPECT_EQ(row(), row_of("_ _ _ _"));
    EXPECT_THAT(game->find_all("arriving"), IsEmpty());
    play("BA NA NA @banana");
    EXPECT_EQ(game->find("solved row").world_position(), game->find("equation_2").world_position());
    // One unsolved row is left, so there is nothing to change to and the button is dimmed.
    EXPECT_EQ(game->find("hint_button_change").opacity(), 0.5f);

    // No hint is sold for a row that is already right.
    lay("SUN SET @sun");
    for (const char* button : {"hint_button_add", "hint_button_remove", "hint_button_pass"}) game->tap(button);
    EXPECT_EQ(shown(), topic_screen);
    game->settle();
    EXPECT_EQ(shown(), "levels level_s_reward");
}

// Two shelves on one line start with equal widths and divide the line again as rows arrive, while
// the width of both together stays the same.
TEST_F(multiple_games, shelves_side_by_side_share_their_line_by_what_their_rows_need) {
    start();
    open_made_up(topic_screen,
                 level_of({"CAT ER PIL LAR @caterpillar", "SUN SET @sunset", "PAN DA @panda", "BA NANA @banana",
                           "TO UP @toupee"},
                          "@sunset @panda @banana @caterpillar @toupee CAT ER PIL LAR SUN SET PAN DA BA NANA TO UP"));
    const node first = game->find("equation_1");
    const node second = game->find("equation_2");
    ASSERT_EQ(first.world_position().y, second.world_position().y) << "the shelves stand in pairs";
    const float line = first.size().x + second.size().x;
    EXPECT_EQ(first.size().x, second.size().x);

    // The row has five parts and its neighbour is still empty, so the first shelf must grow beyond
    // 60% of the line that the two shared equally before.
    play("CAT ER PIL LAR @caterpillar");
    EXPECT_GT(first.size().x, line * 0.6f) << "beside an empty shelf, a long row takes most of the line";
    play("SUN SET @sunset");
    const auto rows = game->find("heading/equations").children();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_GT(first.size().x, second.size().x);
    EXPECT_NEAR(first.size().x + second.size().x, line, 0.01f);
    // Rows are scaled to fit, so the height on the screen is the size times the scale. Comparing
    // sizes alone would miss letters drawn at different scales.
    const auto shown_height = [](node row) { return row.size().y * row.scale().y; };
    EXPECT_NEAR(shown_height(rows[0]), shown_height(rows[1]), 0.01f) << "one size of letters on a line";
    for (std::size_t rank = 0; rank < rows.size(); ++rank) {
        const node shelf = rank == 0 ? first : second;
        EXPECT_NEAR(rows[rank].world_position().x, shelf.world_position().x, 0.01f);
        EXPECT_LE(rows[rank].size().x * rows[rank].scale().x, shelf.size().x) << "a row stays on its shelf";
    }

    // Reopened, the rows are put straight into the same places.
    const vec2 shared{first.size().x, second.size().x};
    // Widths and scale are saved before reopening, because the shelf nodes are read again
    // afterwards and the comparison needs the old values.
    const vec2 scale = rows[0].scale();
    open(topic_screen, "english = sample 1");
    EXPECT_EQ((vec2{first.size().x, second.size().x}), shared);
    EXPECT_EQ(game->find("heading/equations").children().front().scale(), scale);
}

// Buys hints with coins and by video, starts the game again and checks which parts come back:
// solved rows and hinted parts do, a part laid by hand does not.
TEST_F(multiple_games, hints_are_bought_with_coins_or_videos_and_outlast_a_restart) {
    start();
    open_sample();
    play("PAN DA @panda");
    // Read after PAN DA @panda is solved, so that the coins paid for that row do not blur the
    // prices checked below.
    const int before = coins();
    play("TO UP");
    // The row holds TO UP when the hint puts SUN in the first square. The tap on that square then
    // has no effect, as a hinted part cannot be taken back.
    press({"hint_button_add", "hint_button_show", "equation/square 0"});
    EXPECT_EQ(row(), row_of("SUN UP _"));
    EXPECT_EQ(coins(), before - 50);
    // The bar and the dialog both have a button of this name. The path picks the one in the
    // dialog.
    press({"hint_button_remove", "request_for_hint_equation_remove/hint_button_remove"});
    EXPECT_EQ(row(), row_of("SUN _ _"));
    press({"hint_button_change", "hint_button_add", "hint_button_show_with_ad"});
    // The show hint cost 50 and the remove hint 80. The second add hint was paid for with a video
    // and takes no coins, so the total stays at 130.
    EXPECT_EQ(coins(), before - 50 - 80);
    play("NA");

    start();
    open_sample();
    EXPECT_EQ(row(), row_of("SUN _ _"));
    EXPECT_EQ(parts_in(game->find("solved row")), row_of("PAN DA @panda"));
    // Three parts stand in the solved row, two are the hinted SUN and BA, and two are TO and UP,
    // which count as used once the remove hint has taken them away. The NA laid by hand before the
    // restart is not among them.
    EXPECT_EQ(parts_in_use(), 3 + 2 + 2);
    press({"hint_button_remove", "hint_button_change"});
    EXPECT_EQ(row(), row_of("BA _ _ _"));
    EXPECT_EQ(store().get_int("english = sample 1!amount_of_add_hints"), 2);

    // With the video offer switched off and 49 coins, one short of the price of 50, the add button
    // leads to the shop.
    services().remote.hint_with_ad_multiple = false;
    services().keys.coins_amount().set(49);
    press("hint_button_add");
    EXPECT_EQ(shown(), "multiple_equation_game shop");
}

// Passing a level returns to the list but keeps its solved rows and hints. Payment for a row is
// remembered apart from the flag that says it is answered.
TEST_F(multiple_games, a_pass_keeps_the_rows_and_hints_and_a_row_pays_its_coins_only_once) {
    start();
    open_sample();
    play("PAN DA @panda");
    press({"hint_button_add", "hint_button_show", "hint_button_pass", "hint_button_pass_gem"});
    EXPECT_EQ(shown(), "levels");
    open_sample();
    EXPECT_EQ(row(), row_of("SUN _ _"));
    EXPECT_TRUE(game->find("solved row"));

    const int before = coins();
    // Clearing the flag by hand lets the second row be solved a second time, which separates being
    // solved from having been paid.
    services().keys.state_of_asset("english = sample 1").answered_equation(2).set(false);
    open_sample();
    play("SET @sun");
    play("PAN DA @panda");
    EXPECT_EQ(game->find_all("solved row").size(), 2);
    // The three coins come from SUN SET @sun, its hinted square included. PAN DA @panda was paid
    // for before the pass and adds nothing.
    EXPECT_EQ(coins(), before + 3);
    EXPECT_EQ(store().get_int("english!=!sample!1!level_reward_is_given!0!equation_is_answered"), 1);
}

TEST_F(multiple_games, the_hint_buttons_shake_after_five_seconds_of_play_and_a_dialog_stops_the_clock) {
    start();
    open_sample();
    const node button = game->find("hint_button_add");
    // Waits in steps of a tenth of a second and stops at the first step where the button is
    // turned. It returns true when a shake began in time, so 70 stands for at most seven seconds.
    const auto shakes_within = [&](int tenths) {
        for (; tenths > 0 && button.rotation() == 0; --tenths) game->wait(0.1s);
        return button.rotation() != 0;
    };
    // Seven seconds under a dialog must not count. After it closes, 3.5 seconds pass quietly and
    // the shake comes within the next 1.5, which makes five seconds of play at the latest.
    press("hint_button_pass");
    EXPECT_FALSE(shakes_within(70));
    back();
    EXPECT_FALSE(shakes_within(35));
    EXPECT_TRUE(shakes_within(15));

    // A dialog that opens during a shake stops the clock inside the shake's window, and the shake must not repeat.
    game->tap("hint_button_pass");
    // The button is tapped without settling so that the dialog opens in mid-shake. This second
    // lets the shake run out before the 20 quiet seconds are measured.
    game->wait(1s);
    EXPECT_FALSE(shakes_within(200));
}

// Builds saved states by hand that stop just short of a result, and checks that opening or showing
// the screen again carries them on.
TEST_F(multiple_games, a_level_left_just_before_its_end_goes_on_to_it) {
    start();
    const auto state = services().keys.state_of_asset("english = sample 1");
    // Marks the level as already begun, so that opening it takes up the stored state.
    state.level_new_start().set(false);
    // A row whose three parts were all given by hints must be counted as answered on opening,
    // without a further tap.
    state.answered_equation_parts_hinted(1).set({true, true, true});
    open_sample();
    EXPECT_TRUE(state.answered_equation(1).get());

    // A row counts from the moment it is right, and leaving in the middle of its celebration blocks nothing.
    const int before = coins();
    lay("PAN DA @panda");
    // The time is short on purpose: the row is already stored as answered while its celebration is
    // still running, and the level is reopened at that point.
    game->wait(0.6s);
    EXPECT_TRUE(state.answered_equation(2).get());
    open_sample();
    EXPECT_EQ(parts_in_use(), 6) << "the parts of the two rows that are right";
    EXPECT_EQ(coins(), before + 3) << "every square's coin, although the celebration was cut short";

    // With the last row marked answered behind the screen's back, showing the screen again must go
    // straight to the reward.
    state.answered_equation(3).set(true);
    game->find(topic_screen).hide().show();
    game->settle();
    EXPECT_EQ(shown(), "levels level_s_reward");
}

// A level that fails its check must raise an error, name the problem in the log, return to the
// level list and leave no saved state behind.
TEST_F(multiple_games, a_level_that_cannot_be_played_leads_back_and_stores_nothing) {
    start();
    // In order: no rows, six rows, a row whose B is not among the parts, six pictures, and sixteen
    // word parts. The level in the shelves test, with five rows, five pictures and twelve word
    // parts, is accepted by the same screen.
    const level_ unplayable[] = {
        level_of({}, "A"),
        level_of({"A", "B", "C", "D", "E", "F"}, "A B C D E F"),
        level_of({"A B"}, "A"),
        level_of({"@sun"}, "@sun @sun @sun @sun @sun @sun"),
        level_of({"A"}, "A A A A A A A A A A A A A A A A"),
    };
    for (const auto& level : unplayable) {
        EXPECT_THROW(open_made_up(topic_screen, level), play_error);
        EXPECT_THAT(log.problems, Contains(HasSubstr("cannot be played")));
        EXPECT_TRUE(services().context.screens.levels.shown());
        // Emptying the log makes each pass look for its own message and not for one left by the
        // level before.
        log.problems.clear();
    }
    // The key must not exist at all, which is stricter than being false.
    EXPECT_FALSE(services().keys.state_of_asset("english = sample 1").level_new_start().exists());
    EXPECT_THROW(game->open(topic_screen, "english = animals 99"), play_error);
    EXPECT_THAT(std::exchange(log.problems, {}), Contains(HasSubstr("animals 99")));
}

TEST_F(multiple_games, right_to_left_rows_run_from_the_right_and_stay_readable_when_solved) {
    start_in("farsi");
    // Set before opening, so that the row is already on its shelf when the screen appears and no
    // taps are needed.
    services().keys.state_of_asset("farsi = animals 2").answered_equation(1).set(true);
    open(topic_screen, "farsi = animals 2");
    const node solved = game->find("solved row");
    EXPECT_GT(solved.child("square 0").world_position().x, solved.child("square 1").world_position().x);
    // A positive x axis shows that the row runs from the right by the order of its squares and not
    // by being mirrored, which would turn its letters round too.
    EXPECT_GT(solved.child("square 0").to_world().x_axis.x, 0);
    // The part on the tile holds its letters reversed, compared with the text in the level.
    EXPECT_EQ(parts_in(solved)[0].word_part,
              reversed(level().correct_word_equations[0].correct_word_equation[0].word_part));

    EXPECT_EQ(text("title_pack_name"), to_display_order("حیوانات")) << "the pack's title, not its code";
    const node screen = services().context.screens.screen_layer.child(topic_screen);
    EXPECT_GT(screen.child("hint_button_add").world_position().x, screen.child("hint_button_remove").world_position().x)
        << "the hints in reading order";

    // Pictures do not follow the reading direction: the first square of a jigsaw stays on the left
    // even in a right-to-left language.
    open("game_tile_puzz", "farsi = tiles1 1");
    EXPECT_LT(game->find("equation/square 0").world_position().x, 0) << "the top left quarter of a picture";
}

TEST_F(multiple_games, each_kind_of_mixed_pack_is_played_from_the_menu) {
    // Gives the pack's position in the menu, its name in asset names and keys, the screen it must
    // open, and the node of its clue, or null where it has none. Diverse has to come before puzz:
    // the tutorial finished in the first pass is what leaves the jigsaw without a pointer.
    const struct {
        int pack;
        std::string kind;
        const char* screen;
        const char* clue;
    } packs[] = {
        {1, "diverse", "multiple_equation_game_unclassified", nullptr},
        {2, "photo", "multiple_equation_game_a_clue", "one_picture"},
        {3, "puzz", "game_tile_puzz", nullptr},
        {5, "icon", "multiple_equation_game_a_clue", "one_icon"},
        {7, "picture", "multiple_equation_game_a_clue", "one_picture"},
        {8, "clue", "multiple_equation_game_a_clue_normal", "one_icon"},
    };
    for (const auto& [pack, kind, screen, clue] : packs) {
        SCOPED_TRACE(kind);
        start();
        services().keys.pack_unlocked(kind).set(true);
        press("play_button");
        // Later packs have to be scrolled into reach before they can be tapped.
        if (pack > 6) game->scroll(400);
        game->settle();
        press({"item " + std::to_string(pack), "play", "play"});
        ASSERT_EQ(shown(), screen);
        EXPECT_EQ(bool(game->find("pointer")), kind != "puzz") << "jigsaws share the diverse tutorial";
        if (clue) {
            EXPECT_EQ(game->find(clue).child("Image").shown_picture(), level().main_image);
        }
        game->solve();
        EXPECT_EQ(shown(), "levels__ level_s_reward");
        EXPECT_EQ(store().get_int("english!=!" + kind + "!1!level_reward_is_given"), 1);
        // Read after solving and before claiming, so that the difference is the claimed reward
        // alone, without the coins of the rows. Claiming also moves on to level 2 of the same
        // pack.
        const int before = coins();
        press("claim_level_s_reward_button");
        EXPECT_EQ(coins(), before + services().remote.topiced_level_reward);
        EXPECT_EQ(services().context.level.asset_name, "english = " + kind + " 2");
    }
}

TEST_F(multiple_games, every_shipped_pack_level_can_be_solved_by_taps) {
    // Names the screen for the packs that need a particular one. Other packs are sorted by their
    // name further down.
    const std::map<std::string, const char*> screen_of_pack{
        {"diverse", "multiple_equation_game_unclassified"}, {"puzz", "game_tile_puzz"},
        {"photo", "multiple_equation_game_a_clue"},         {"picture", "multiple_equation_game_a_clue"},
        {"icon", "multiple_equation_game_a_clue"},          {"clue", "multiple_equation_game_a_clue_normal"},
        {"normal", "multiple_equation_game_a_clue_normal"}};
    start();
    for (const auto& name : services().levels.names()) {
        // A name such as "english = photo 1" splits into language, equals sign, pack and number,
        // so words[2] is photo. Names without the sign, levels without rows and levels with signs
        // are left out.
        const auto words = split(name, ' ');
        const auto& level = *services().levels.load(name);
        const bool has_alternatives = !level.pro_level_base_info_.signs.empty();
        if (words[1] != "=" || level.correct_word_equations.empty() || has_alternatives) continue;

        SCOPED_TRACE(name);
        const auto listed = screen_of_pack.find(words[2]);
        // A pack missing from the map goes by its prefix: tiles1 opens as a jigsaw and animals on
        // the topic screen.
        const char* usual = words[2].starts_with("tiles") ? "game_tile_puzz" : topic_screen;
        open(listed == screen_of_pack.end() ? usual : listed->second, name);
        game->solve();
    }
}

// Back undoes one layer at a time: the first press closes the enlarged picture and stays on the
// puzzle, the second leaves for the list.
TEST_F(multiple_games, back_closes_the_enlarged_clue_before_the_screen) {
    start();
    open("multiple_equation_game_a_clue", "english = photo 1");
    press("one_picture");
    EXPECT_TRUE(game->find("one_picture_enlarged"));
    back();
    EXPECT_FALSE(game->find("one_picture_enlarged"));
    back();
    EXPECT_EQ(shown(), "levels__");
}

TEST_F(multiple_games, a_jigsaw_of_the_tile_catalogue_hints_two_tiles_resets_and_returns_to_its_own_list) {
    start();
    skip_tutorials();
    press({"modes_button", "word_equation_button", "tile_puzz_button", "item 1", "play"});
    ASSERT_EQ(shown(), "game_tile_puzz");
    const int before = coins();
    // On the jigsaw one add hint lays two tiles for its 50 coins.
    press({"hint_button_add", "hint_button_show"});
    EXPECT_EQ(row(), row_of("@lion-1 @lion-2 _ _"));
    EXPECT_EQ(coins(), before - 50);
    // The marker sits under the next free square. Squares count from zero, so after two tiles it
    // is square 2.
    EXPECT_EQ(game->find("last").parent().name(), "square 2");
    EXPECT_EQ(game->find("hint_button_change").opacity(), 0.5f);

    play("@frog-1");
    EXPECT_EQ(parts_in_use(), 3);
    // The button is dimmed, yet pressing it clears the tile laid by hand. The two hinted tiles
    // stay, and three parts in use become two.
    press("hint_button_change");
    EXPECT_EQ(row(), row_of("@lion-1 @lion-2 _ _"));

    play("@frog-3 @frog-4");
    // Counts the wrong sounds so far, since the list keeps growing. The two frogs fill the row
    // wrongly first, and the count taken after that must not rise when a hint is bought on the
    // full row.
    const auto wrong_sounds = [&] { return std::ranges::count(game->sounds_played(), "wrong"); };
    const auto before_hint = wrong_sounds();
    press({"hint_button_add", "hint_button_show"});
    EXPECT_EQ(wrong_sounds(), before_hint);
    game->solve();
    EXPECT_EQ(shown(), "levels_tile_puzz level_s_reward");
    EXPECT_EQ(store().get_int("english!=!tiles1!1!level_reward_is_given"), 1);
    EXPECT_THAT(take_events(), ElementsAre("english!passed level tile puzzle=1"));
}

// @owl-1 is right as the first tile of one row and as the last of the other, so it cannot be tied
// to one place.
TEST_F(multiple_games, the_second_tile_screen_fits_by_colour_but_never_refuses_the_right_tile) {
    start();
    open_made_up("multiple_equation_game_tile_puzz",
                 level_of({"@owl-1 @owl-2 @owl-3 @owl-4", "@frog-1 @frog-2 @frog-3 @owl-1"},
                          "@owl-1 @owl-1 @owl-2 @owl-3 @owl-4 @frog-1 @frog-2 @frog-3"));
    // @owl-2 does not stay as the first tile, while @owl-1 does. @frog-2 is then accepted in the
    // second square, although the owl row wants @owl-2 there.
    play("@owl-2 @owl-1 @frog-2");
    EXPECT_EQ(row(), row_of("@owl-1 @frog-2 _ _"));
}

TEST_F(multiple_games, every_screen_reports_its_finish_and_its_pass) {
    // Finishing and passing may report under different names on the same screen, and may differ in
    // whether they mark the advert pacing as a word equation. Both are therefore listed per
    // screen.
    const struct {
        std::string screen;
        std::string pack;
        std::string finish;
        std::string pass;
        bool word_equation_finish;
        bool word_equation_pass;
    } screens[] = {
        {"multiple_equation_game", "animals", "topiced", "topiced", true, true},
        {"multiple_equation_game_unclassified", "diverse", "diverse", "all", true, false},
        {"multiple_equation_game_a_clue", "photo", "photo", "all", false, false},
        {"multiple_equation_game_a_clue_1", "icon", "a clue icon", "a clue all", false, false},
        {"multiple_equation_game_a_clue_normal", "normal", "a clue normal", "a clue normal", false, false},
        {"multiple_equation_game_a_clue2", "picture", "a clue picture", "a clue picture", false, false},
        {"multiple_equation_game_topiced", "clue", "topiced unclassified", "topiced unclassified", false, false},
        {"game_tile_puzz", "puzz", "puzz", "all", true, false},
        {"multiple_equation_game_tile_puzz", "tiles1", "tile puzzle", "tile puzzle", true, true},
    };
    start();
    services().keys.gems_amount().set(100);
    for (const auto& each : screens) {
        SCOPED_TRACE(each.screen);
        open(each.screen, "english = " + each.pack + " 1");
        game->solve();
        EXPECT_THAT(shown(), HasSubstr("level_s_reward"));
        EXPECT_EQ(services().ads.pacing.word_equation, each.word_equation_finish);

        // Level 1 was solved, so level 2 is the newest and can be passed. Passing moves progress
        // to 3 but must leave no reward key for level 2.
        open(each.screen, "english = " + each.pack + " 2");
        press("hint_button_pass");
        EXPECT_EQ(text("request_for_hint_equation_pass/panel/message"), "Skip this level?\nIt will pay no reward.");
        press("hint_button_pass_gem");
        EXPECT_EQ(services().ads.pacing.word_equation, each.word_equation_pass);
        EXPECT_EQ(store().get_int("english!=!" + each.pack + "!current_level_number"), 3);
        EXPECT_FALSE(store().has_key("english!=!" + each.pack + "!2!level_reward_is_given"));
        EXPECT_THAT(take_events(), ElementsAre("english!passed level " + each.finish + "=1",
                                               "english!passed level " + each.pass + "=2"));
    }
    // Nine screens are passed once for 4 gems each, so 36 of the 100 are gone.
    EXPECT_EQ(gems(), 100 - 9 * 4);
}

TEST_F(multiple_games, a_pack_is_completed_once_and_only_the_newest_level_can_be_passed) {
    start();
    skip_tutorials();
    // Puts progress on the pack's last level, so that level 4 is an old one and level 5 the
    // newest.
    store().set_int("english!=!animals!current_level_number", 5);
    // On level 4 the pass button opens no dialog. After going back, play opens the newest level,
    // where it does.
    press(
        {"modes_button", "word_equation_button", "topic_shop_button", "item 1", "item 4", "play", "hint_button_pass"});
    EXPECT_EQ(shown(), topic_screen);
    back();
    press({"play", "hint_button_pass"});
    // Read before passing, because the dialog has to promise the same amount that is paid when the
    // pack reward is claimed.
    const int promised = services().remote.get_amount_of_reward_coins(5);
    EXPECT_EQ(text("request_for_hint_equation_pass/panel/message"),
              fill_in("Skip this level?\nIts pack is then complete:\nyou earn {0} coins.", {promised}));
    const int before = coins();
    press("request_for_hint_equation_pass/hint_button_pass");
    EXPECT_EQ(shown(), "packs pack_s_reward");
    EXPECT_EQ(services().context.pack_image_previous, picture("fox"));
    EXPECT_EQ(store().get_int("english!=!animals!!pack_reward_is_given"), 1);
    EXPECT_THAT(take_events(), ElementsAre("english!passed level topiced=5", "english!passed pack=\"1\""));
    const int pass_price = services().remote.hint_pass_coin_for_game;
    press("claim_pack_s_reward_button");
    // The pass is paid for in coins here, so the balance changes by the pack reward less that
    // price.
    EXPECT_EQ(coins(), before - pass_price + promised);

    // Solving the last level after it was passed still pays the level reward, but the pack reward
    // must not come again.
    open(topic_screen, "english = animals 5");
    game->solve();
    EXPECT_EQ(shown(), "packs level_s_reward");
    EXPECT_EQ(store().get_int("english!=!current_pack_number"), 2);
}

// When packs unlock in turn, topics and mixed packs count their completed packs separately.
// Completing one in either catalogue must not move the other's number.
TEST_F(multiple_games, packs_that_unlock_in_turn_are_completed_once_in_their_own_catalogue) {
    start(R"({"all_packs_unlocked": false})");
    skip_tutorials();
    press({"modes_button", "word_equation_button", "topic_shop_button", "item 1"});
    open(topic_screen, "english = animals 5");
    game->solve();
    EXPECT_EQ(store().get_int("english!=!1!pack_reward_is_given"), 1);
    // Drops the events of the topic just finished, so that the exact list below holds those of the
    // mixed pack alone.
    take_events();
    game->return_to_menu();

    // The first mixed pack has the same number as the first topic.
    store().set_int("english!=!diverse!current_level_number", 4);
    press({"play_button", "play", "play", "hint_button_pass", "hint_button_pass_gem"});
    EXPECT_EQ(shown(), "packs__ pack_s_reward__");
    EXPECT_THAT(take_events(), ElementsAre("english!passed level all=4", "english!all!passed pack=\"1\""));
    // Solving the level that was just passed must leave the mixed catalogue at pack 2 and not
    // count the pack twice.
    open("multiple_equation_game_unclassified", "english = diverse 4");
    game->solve();
    EXPECT_EQ(store().get_int("english!=!all!current_pack_number"), 2);

    open("game_tile_puzz", "english = puzz 4");
    game->solve();
    EXPECT_EQ(store().get_int("english!=!puzz!!pack_reward_is_given"), 1);
    // The jigsaw pack is completed under its own name, and the number of the topics stays where
    // the animals pack left it.
    EXPECT_EQ(store().get_int("english!=!current_pack_number"), 2);
}

// The first half leaves the tutorial keys open, and level 2 of a topic still has no pointer while
// level 2 of diverse has one. The second half closes the keys, and level 1 of the topic is guided
// all the same.
TEST_F(multiple_games, while_packs_unlock_in_turn_the_topic_tutorial_goes_by_the_level_and_not_by_its_key) {
    start(R"({"all_packs_unlocked": false})");
    press({"modes_button", "word_equation_button", "topic_shop_button", "item 1"});
    open(topic_screen, "english = animals 2");
    EXPECT_FALSE(game->find("pointer"));
    open("multiple_equation_game_unclassified", "english = diverse 2");
    EXPECT_TRUE(game->find("pointer"));

    skip_tutorials();
    open(topic_screen, "english = animals 1");
    EXPECT_TRUE(game->find("pointer"));
    EXPECT_TRUE(game->find("text_for_doing_level_1"));
}

TEST_F(multiple_games, the_tutorial_leads_through_a_word_that_repeats_a_part) {
    start();
    *services().levels.find_or_create("english = sample 1") = level_of({"BA NA NA @banana"}, "@banana NA BA NA");
    open(topic_screen, "english = sample 1");
    // The pool is numbered from zero: @banana 0, NA 1, BA 2, NA 3. The row BA NA NA @banana thus
    // asks for 2, 1, 3, 0, and the second NA must point to the copy that is still free.
    for (const char* part : {"part 2", "part 1", "part 3", "part 0"}) {
        EXPECT_EQ(game->find("pointer").world_position(), game->find(part).world_position()) << part;
        press(part);
    }
    EXPECT_THAT(shown(), HasSubstr("level_s_reward"));
}

TEST_F(multiple_games, each_screen_shows_its_own_clue_title_and_add_message_and_gets_its_paid_hints) {
    // The clue belongs to the screen and not to the pack: photo shows one_picture on one screen
    // and one_icon on another. Where pack_title is null, the level's own subject is expected as
    // the title.
    const struct {
        std::string screen;
        std::string_view pack;
        const char* clue;
        const char* pack_title;  ///< none where the level's subject is the title
        std::string message;
    } screens[] = {
        {"multiple_equation_game_a_clue", "photo", "one_picture", "SNAPSHOTS", "word total"},
        {"multiple_equation_game_tile_puzz", "tiles1", nullptr, "WILD FACES", "tile puzzle"},
        {"multiple_equation_game_a_clue_1", "icon", "one_icon", nullptr, "word total"},
        {"multiple_equation_game_a_clue_normal", "normal", "one_picture", nullptr, "word total"},
        {"multiple_equation_game_a_clue_normal", "photo", "one_icon", nullptr, "word total"},
        {"multiple_equation_game_a_clue2", "normal", "one_icon", nullptr, "word total"},
        {"multiple_equation_game_topiced", "icon", "one_picture", nullptr, "word equation"},
        {"game_tile_puzz", "puzz", nullptr, "JIGSAWS", "word equation"},
    };
    start();
    skip_tutorials();
    services().keys.tutorial_not_completed("icon").set(false);
    for (const auto& each : screens) {
        SCOPED_TRACE(each.screen);
        const auto asset = "english = " + std::string(each.pack) + " 1";
        // Photo, normal and icon appear twice in the table. A new start clears the parts that the
        // earlier visit left, which would otherwise spoil the counts below.
        services().keys.state_of_asset(asset).level_new_start().set(true);
        open(each.screen, asset);
        for (const std::string_view form : {"one_picture", "one_icon"}) {
            EXPECT_EQ(bool(game->find(each.screen + "/" + std::string(form))), each.clue && form == each.clue) << form;
        }
        EXPECT_EQ(text("title_pack_name"), each.pack_title ? each.pack_title : level().subject);

        press("hint_button_add");
        for (const std::string message : {"word equation", "word total", "tile puzzle"}) {
            EXPECT_EQ(bool(game->find("message " + message)), message == each.message) << message;
        }
        press("hint_button_show");
        // In this table the screens without a clue are the tile screens, where one hint lays two
        // tiles. The others get one part.
        const int placed = each.clue ? 1 : 2;
        EXPECT_EQ(parts_in_use(), placed);
        press({"hint_button_remove", "hint_button_remove_with_ad"});
        // Parts taken away by the remove hint count as used, so the number rises although nothing
        // is added to the row.
        EXPECT_GT(parts_in_use(), placed);
        back();
        EXPECT_THAT(shown(), HasSubstr("levels"));
    }
}

// The daily message belongs to level 3 and the classified one to level 5. Level 4 is played in
// between to show that neither appears there and that the first does not linger.
TEST_F(multiple_games, progress_in_the_topiced_list_announces_the_daily_puzzle_and_then_the_classified_mode) {
    start();
    auto& context = services().context;
    for (int number = 3; number <= 5; ++number) {
        const auto asset = "english = topiced " + std::to_string(number);
        *services().levels.find_or_create(asset) = level_of({"A B"}, "A B");
        services().keys.level_frontier_of("topiced").set(number);
        open("multiple_equation_game_a_clue_normal", asset);
        lay("A B");
        game->wait(2s);
        EXPECT_EQ(context.unlocked_message_daily, number == 3);
        EXPECT_EQ(context.unlocked_message_classified, number == 5);
    }
}

TEST_F(multiple_games, rating_prompts_and_adverts_come_only_when_due) {
    start();
    // Opens the level with enough time since the last review and waits just over three seconds for
    // the prompt, without settling. The time is set again on each call so that an earlier prompt
    // cannot affect the next.
    const auto prompts = [&](std::string_view screen, std::string_view asset) {
        services().ads.review_time = 301;
        game->open(screen, asset);
        game->wait(3.1s);
        return bool(game->find("rate"));
    };
    EXPECT_FALSE(prompts(topic_screen, "english = animals 3"));
    EXPECT_TRUE(prompts(topic_screen, "english = animals 4"));
    EXPECT_TRUE(prompts("multiple_equation_game_unclassified", "english = diverse 4"));
    EXPECT_FALSE(prompts("multiple_equation_game_a_clue_normal", "english = normal 4"));

    // On this screen the prompt depends on a count and on chance: three played levels are too few
    // even at chance 1, and four are enough unless the chance is 0.
    const auto prompts_by_chance = [&](int played_levels, float chance) {
        services().ads.played_levels_for_rate = played_levels;
        services().remote.rate_chance = chance;
        return prompts("multiple_equation_game_a_clue2", "english = normal 1");
    };
    EXPECT_FALSE(prompts_by_chance(3, 1));
    EXPECT_FALSE(prompts_by_chance(4, 0));
    EXPECT_TRUE(prompts_by_chance(4, 1));

    auto& pacing = services().ads.pacing;
    for (const bool no_ad : {true, false}) {
        // The pacing is due on all its counts before either level. A level without adverts just
        // counts on from 9 to 10, while the other one triggers the advert and starts again from 0.
        pacing = {.playing_time = 999, .playing_time_from_first = 999, .played_levels = 9};
        auto level = level_of({"A B"}, "A B");
        level.no_ad = no_ad;
        open_made_up(topic_screen, level);
        play("A B");
        EXPECT_EQ(pacing.played_levels, no_ad ? 10 : 0);
    }
}

TEST_F(multiple_games, the_parts_slide_in_from_below_except_on_the_topic_one_clue_screen) {
    const struct {
        const char* screen;
        const char* asset;
        bool from_below;
    } screens[] = {
        {"multiple_equation_game_a_clue", "english = photo 1", true},
        {"multiple_equation_game_a_clue_normal", "english = normal 1", true},
        {"multiple_equation_game_topiced", "english = clue 1", false},
    };
    start();
    for (const auto& [screen, asset, from_below] : screens) {
        SCOPED_TRACE(screen);
        game->open(screen, asset);
        const node panel = game->find(std::string(screen) + "/parts_panel");
        // The twin panel does not move and marks where the real one must come to rest.
        const float rest =
            game->find(std::string(screen) + "/parts_for_word_equation_fake_for_width").world_position().y;
        // A tenth of a second into the opening, a panel that slides in must still be more than 100
        // units below its place. Settling first would hide the movement.
        game->wait(0.1s);
        EXPECT_EQ(panel.world_position().y < rest - 100, from_below);
        EXPECT_EQ(bool(game->find(std::string(screen) + "/parts_for_word_equation_fake_2")), from_below);
        game->settle();
        EXPECT_EQ(panel.world_position().y, rest);
    }
}

// The sample has two wrong parts, TO and UP, and one remove hint takes both. From then on the
// dimmed button must not open its dialog and sell nothing for coins.
TEST_F(multiple_games, the_remove_button_dims_once_no_wrong_part_is_left_and_lights_on_a_new_level) {
    start();
    open_sample();
    const node button = game->find("hint_button_remove");
    EXPECT_EQ(button.opacity(), 1);
    press({"hint_button_remove", "request_for_hint_equation_remove/hint_button_remove"});
    EXPECT_EQ(button.opacity(), hint_bar::dimmed);
    press("hint_button_remove");
    EXPECT_EQ(shown(), topic_screen);
    // The same button node is read again, so the dimming has to be undone when another level
    // opens.
    open(topic_screen, "english = animals 1");
    EXPECT_EQ(button.opacity(), 1);
}

TEST_F(multiple_games, the_rating_prompt_waits_until_no_dialog_is_open) {
    start();
    skip_tutorials();
    services().ads.review_time = 301;
    game->open(topic_screen, "english = animals 4");
    // The dialog is opened before the prompt is due and held open well past that time. The prompt
    // must be put off and not lost: it appears within a second of closing the dialog.
    game->wait(0.5s);
    game->tap("hint_button_add");
    game->wait(5s);
    EXPECT_EQ(shown(), std::string(topic_screen) + " request_for_hint_equation_add");
    game->back();
    game->wait(1s);
    EXPECT_EQ(shown(), std::string(topic_screen) + " rate");
}

}  // namespace
}  // namespace we
