/*
 * Plays the main menu and the screens it leads to as a player would, pressing buttons by name and
 * then comparing what is on show with an expected string. That string names the screen first and
 * then the popups open over it, as in "main_menu play_panel". Each test starts a game of its own
 * before touching anything, and several start again part-way or in a loop to try another language,
 * configuration or stored state. Where play alone would be too slow, a test sets keys, gems or
 * completed levels through the services and then goes on by buttons.
 */
#include <cmath>
#include <map>
#include <set>

#include "base/text.h"
#include "engine/stage.h"
#include "platform/rtl_text.h"
#include "play/play_test.h"
#include "support/faults.h"

namespace we {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct menu : play_test {
    navigation_context& context() { return services().context; }
};

/// Where a frame draws a text or a picture, by centres in whole units, and how opaque the topmost of them is.
struct drawn_thing {
    // A set, so copies drawn exactly over one another count as one place, and only copies that
    // stand apart raise the size.
    std::set<std::pair<long, long>> places;
    // Zero is also what a thing absent from a frame gets when it is looked up, which makes any
    // opacity compared against it strong enough.
    float top_opacity = 0;
};

// Gathers the labels and sourced images of one frame by name. The prefixes "text " and "picture "
// keep a label apart from an image of the same name.
std::map<std::string, drawn_thing> things_in(const draw_list& frame) {
    std::map<std::string, drawn_thing> things;
    for (const draw_item& item : frame) {
        const auto* text = std::get_if<label>(&item.paint);
        const auto* shown = std::get_if<image>(&item.paint);
        // Items that are neither a label nor an image with a source have no name to be compared
        // by, so they are left out.
        if (!text && !(shown && shown->source)) continue;
        drawn_thing& thing = things[text ? "text " + text->text : "picture " + shown->source.name()];
        const vec2 centre = item.covered().center();
        // Rounding keeps tiny shifts from counting as a second place: centres at 99.6 and 100.4
        // both become 100.
        thing.places.emplace(std::lround(centre.x), std::lround(centre.y));
        // Overwritten by each later item of the same name, so the last one in the draw list
        // decides. This relies on the list running from the bottom to the top.
        thing.top_opacity = item.opacity;
    }
    return things;
}

// Records each frame from launch until the game settles, then holds every one of them against the
// menu at rest. One start-up thus checks the whole fade.
TEST_F(menu, the_splash_fades_into_the_menu_with_its_logo_shown_once_and_steady) {
    for (const char* language : {"english", "farsi"}) {
        SCOPED_TRACE(language);
        launch_in(language);
        std::vector<std::map<std::string, drawn_thing>> frames;
        // The callback holds a reference to the frames of this round of the loop. It has to be set
        // before settling, or the splash would pass unrecorded, and taken off again before the
        // vector goes out of scope.
        game->after_each_frame([&] { frames.push_back(things_in(game->scene().draw())); });
        game->settle();
        game->after_each_frame({});
        ASSERT_EQ(shown(), "main_menu");
        // The sum is 150 frames: two seconds at 60 a second and half a second more. Without this
        // guard a splash that was skipped would leave the loop below little to check, and the test
        // would pass.
        ASSERT_GT(frames.size(), 2u * 60 + 30) << "the splash stands for 2 s and then fades";

        // While it fades, the menu shows through: what the splash has of the menu must stand where the menu has it,
        // and on top as strongly, or the menu's logo would pale under the splash's.
        auto at_rest = things_in(game->scene().draw());
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            for (const auto& [name, thing] : frames[frame]) {
                // The lookup adds an empty entry for a thing that only the splash has, which is
                // why the map is not const. Such a thing may then stand in one place with any
                // opacity.
                const drawn_thing& rest = at_rest[name];
                // A name the menu itself shows in three places may show in three during the fade,
                // while one it shows once or not at all is held to one.
                EXPECT_LE(thing.places.size(), std::max<std::size_t>(1, rest.places.size()))
                    << name << " shows in " << thing.places.size() << " places at once in frame " << frame;
                EXPECT_GE(thing.top_opacity, rest.top_opacity) << name << " pales in frame " << frame;
            }
            // Ends the test at the first bad frame, since a fault in the fade would likely repeat
            // in the frames after it and bury the first message.
            if (HasFailure()) return;
        }
    }
}

TEST_F(menu, a_popup_takes_the_taps_from_the_moment_it_opens) {
    start();
    // Nothing settles between this call and the tap, so the popup has to stop taps at once and not
    // when it has finished opening.
    context().navigation->show_message_("rate");
    EXPECT_THROW(game->tap("play_button"), play_error);
}

TEST_F(menu, every_popup_opens_and_closes_by_its_button_and_by_the_back_key) {
    // The button to press and the popup name expected after "main_menu ". The name is a
    // std::string so that it can be appended to that literal.
    const std::pair<const char*, std::string> popups[] = {
        {"modes_button", "play_panel"},
        {"daily_puzzle_button", "after_pack_3"},
        {"theme_button", "theme_panel"},
        {"language_button", "language"},
        {"rate_button_menu", "rate"},
        {"credits_button", "credits"},
        {"privacy_button", "privacy_policy"},
        {"exit_button", "exit"},
        {"shop_button_1", "shop"},
        {"gem_shop_button_1", "gem_shop"},
    };
    start_in("farsi");
    for (const auto& [button, popup] : popups) {
        press(button);
        EXPECT_EQ(shown(), "main_menu " + popup);
        press("close");
        EXPECT_EQ(shown(), "main_menu");
        // Opened a second time because closing by button and closing by the back key are separate
        // ways out, and each must leave the bare menu.
        press(button);
        back();
        EXPECT_EQ(shown(), "main_menu");
    }
}

TEST_F(menu, back_closes_whichever_of_two_popups_is_drawn_on_top) {
    start();
    const auto popups = context().screens.popup_layer.children();
    // Guards against a layer with few or no children, for which the loop would compare next to
    // nothing and still pass.
    ASSERT_GT(popups.size(), 30u);
    // Checking each neighbour in the drawing order checks every pair. A reward popup is closed by back only when a
    // reward is owed, which only a won level arranges.
    for (std::size_t upper = 1; upper < popups.size() && !popups[upper].name().ends_with("reward"); ++upper) {
        // Both popups are shown directly on their nodes, so pairs that no sequence of buttons
        // would stack can be tried as well.
        const node below = popups[upper - 1].show();
        const node above = popups[upper].show();
        back();
        EXPECT_FALSE(above.shown()) << above.name() << " over " << below.name();
        EXPECT_TRUE(below.shown()) << below.name() << " under " << above.name();
        // Clears the whole layer, not just this pair, so that back has only the next two popups to
        // choose between.
        for (const node& each : popups) each.hide();
        game->settle();
    }
}

TEST_F(menu, right_to_left_mirrors_the_controls_and_writes_numbers_in_its_digits) {
    // Takes plain digits only, as each character is turned into an offset from the Persian zero:
    // '7' gives 7 and so U+06F7. The order stays, so "20" becomes the Persian two followed by the
    // Persian zero.
    const auto farsi_digits = [](std::string latin) {
        std::string written;
        for (const char letter : latin) written += to_utf8(U'\u06F0' + static_cast<char32_t>(letter - '0'));
        return written;
    };
    for (const bool farsi : {false, true}) {
        start_in(farsi ? "farsi" : "english");
        // Positions along the way of reading.
        const auto along = [&](const node& object) { return (farsi ? -1 : 1) * object.world_rect().center().x; };
        // Since x is negated for Farsi, centres at 300 and 100 compare as -300 and -100, and the
        // right-hand object counts as the first.
        const auto first_before = [&](std::string_view first, std::string_view second) {
            return along(game->find(first)) < along(game->find(second));
        };
        const std::string coins = std::to_string(services().wallet.get_amount_of_player_coins());
        EXPECT_EQ(text("shop_button_1/amount"), farsi ? farsi_digits(coins) : coins);
        // The store must hold the plain number in either language; only the text on screen changes
        // its digits.
        EXPECT_EQ(store().get_int(services().keys.coins_amount().name()), std::stoi(coins));
        // The Farsi label is held in the order it is drawn, left to right, so what is read first
        // is its last code point.
        const auto play = to_code_points(text("play_button/Text"));
        EXPECT_EQ(farsi ? play.back() : play.front(), U'\uE037') << "the icon comes first in reading order";
        EXPECT_TRUE(first_before("main_menu/logo/ui sun", "main_menu/logo/plus"));
        EXPECT_TRUE(first_before("main_menu/logo/equals", "main_menu/logo/ui sunflower"));

        press("rate_button_menu");
        EXPECT_TRUE(first_before("star 1", "star 2"));
        press("close");
        press("modes_button");
        EXPECT_TRUE(first_before("others_button", "master_button_menu"));
        EXPECT_TRUE(first_before("master_button_menu", "a_clue_button"));
        EXPECT_TRUE(first_before("word_equation_button/Image", "word_equation_button/title"));
        press("series_button");
        EXPECT_EQ(shown(), "series");
        EXPECT_TRUE(first_before("back_button", "shop_button_1"));
        EXPECT_EQ(game->find("back_button/icon").scale().x, farsi ? -1 : 1) << "it points against the reading";
        const auto topics = game->find("series/one_picture").children();
        // The count is asserted before indexing, and the first two children are enough to tell
        // which way the row runs.
        ASSERT_EQ(topics.size(), 4u);
        EXPECT_LT(along(topics[0]), along(topics[1]));
        const auto icons = game->find("item 1/4 icons").children();
        ASSERT_EQ(icons.size(), 4u);
        EXPECT_LT(along(icons[0]), along(icons[1]));
    }
}

TEST_F(menu, each_mode_leads_to_its_list_and_back_to_the_modes) {
    // Several modes share a screen, such as the four that open "packs__", so the screen alone does
    // not prove that the right mode was chosen. The third column is the type_of_game that must be
    // set by then.
    const struct {
        const char* button;
        const char* screen;
        const char* family;
    } modes[] = {
        {"others_button", "packs__", "others"},
        {"a_clue_button", "packs__", "a clue"},
        {"master_button_menu", "packs__", "diverse"},
        {"pics_mode_button", "packs__", "word"},
        {"normal_button", "a_clue_levels", "normal"},
        {"a_clue_icon_levels_button", "a_clue_levels", "icon"},
        {"a_clue_photo_levels_button", "a_clue_levels", "photo"},
        {"a_clue_picture_levels_button", "a_clue_levels", "picture"},
        {"master_levels_button", "master_levels", "diverse"},
        {"pro_levels_button", "pro_levels", "pro"},
        {"series_button", "series", "topiced"},
        {"game_types_button", "select_game_type", "topiced"},
    };
    start();
    press("modes_button");
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.button);
        press(mode.button);
        EXPECT_EQ(shown(), mode.screen);
        EXPECT_EQ(context().type_of_game, mode.family);
        if (shown() == "a_clue_levels") {
            // The code is the family with a trailing space, as in "icon ", and it tells apart the
            // four lists that share this screen.
            EXPECT_EQ(context().pack_code_for_load, mode.family + std::string(" "));
        }
        press("back_button");
        // Asserted rather than expected, because the next button can only be pressed while the
        // modes popup is open again.
        ASSERT_EQ(shown(), "main_menu play_panel");
    }
}

TEST_F(menu, back_retraces_the_way_to_a_level_and_then_offers_to_quit) {
    start();
    // The frontier is one past the levels done, so 3 reads as "2/105" in the progress below. It is
    // set before the popup with that text is opened.
    services().keys.level_frontier_of("animals").set(3);
    press("modes_button");
    EXPECT_EQ(text("word_equation_button/progress"), "LvL: 2/105");
    press({"word_equation_button", "topic_shop_button", "item 1", "play"});
    EXPECT_EQ(shown(), "multiple_equation_game");

    // Each back undoes one step of the way in, down to the bare menu. There the sixth has nothing
    // left to close and opens the exit popup instead.
    for (const char* next : {"levels", "packs", "main_menu play_panel word_equation_panel", "main_menu play_panel",
                             "main_menu", "main_menu exit"}) {
        back();
        EXPECT_EQ(shown(), next);
    }
    press("exit_back_button");
    EXPECT_FALSE(game->has_quit());
    // The exit popup was closed by its own button, so back is needed to bring it up again before
    // quitting can be confirmed.
    back();
    press("exit_confirm_button");
    EXPECT_TRUE(game->has_quit());
}

TEST_F(menu, a_picture_word_type_returns_to_the_game_types_and_does_not_stick) {
    start(R"({"only_word_equation": false})");
    press({"modes_button", "game_types_button", "play_six_picture"});
    EXPECT_EQ(shown(), "levels");
    EXPECT_EQ(context().game_type, "six");
    back();
    EXPECT_EQ(shown(), "select_game_type");

    press("play_word_equation");
    EXPECT_EQ(shown(), "packs");
    back();
    EXPECT_EQ(shown(), "select_game_type");

    // Leaves a second picture type behind and goes all the way out. Which popups stand over the
    // menu is left open; what counts is that game_type has returned to "=".
    press("play_one_clue");
    back();
    back();
    EXPECT_THAT(shown(), testing::StartsWith("main_menu"));
    EXPECT_EQ(context().game_type, "=");
}

TEST_F(menu, a_restart_keeps_the_sound_switch_and_resets_the_list_filters) {
    start();
    press("sound_button");
    EXPECT_EQ(game->sound_device_closings(), 1) << "switched off, the device goes once what plays ends";
    press("sound_button");
    // The third press leaves the sound off, which is the state the restart has to keep. The
    // presses run off, on, off, so the device has closed twice and not three times.
    press("sound_button");
    EXPECT_EQ(game->sound_device_closings(), 2) << "only when switched off";
    services().keys.show_all_packs("others").set(false);

    // A second start in the same test stands for a restart: what was stored by the first game is
    // there for this one to read.
    start();
    EXPECT_TRUE(game->find("sound_button/off"));
    EXPECT_FALSE(game->find("sound_button/on"));
    EXPECT_TRUE(services().keys.show_all_packs("others").get());
    press("play_button");
    EXPECT_THAT(game->sounds_played(), testing::IsEmpty());
}

TEST_F(menu, the_privacy_popup_links_to_the_policy_if_there_is_one) {
    start();
    press("privacy_button");
    // Broken into lines after its slashes where it is long.
    EXPECT_EQ(replace_all(text("WHERE/folder"), "\n", ""), options.data_dir.string())
        << "the folder that holds the store";
    EXPECT_FALSE(game->find("see_privacy_url"));

    // Folder after folder from the left, each Persian name from its right.
    options.data_dir = folder.path() / "بازی" / "داده\u200cها";
    // The data folder is changed before the start, so that this game runs with it and the popup
    // has the Persian path to show.
    start_in("farsi");
    press("privacy_button");
    // The expected text is in drawing order: the letters of each name are reversed while the
    // folders keep theirs. Only the end is compared, as the folder above differs from run to run.
    EXPECT_THAT(replace_all(text("WHERE/folder"), "\n", ""),
                testing::EndsWith(with_joined_letters("/یزاب/اه\u200cهداد")));

    start(R"({"remote": {"privacy_policy": "https://example.org/privacy"}})");
    press({"privacy_button", "see_privacy_url"});
    EXPECT_THAT(game->opened_addresses(), ElementsAre("https://example.org/privacy"));
}

TEST_F(menu, the_daily_puzzle_opens_at_eleven_mixed_levels_and_asks_before_a_replay) {
    start();
    // Ten is one short of the gate, so the button brings up a popup instead of the puzzle.
    complete_mixed_levels(10);
    press("daily_puzzle_button");
    EXPECT_EQ(shown(), "main_menu after_pack_3");
    press("after_pack_3_ok");

    complete_mixed_levels(11);
    press("daily_puzzle_button");
    EXPECT_EQ(shown(), "daily_game");
    back();
    EXPECT_EQ(shown(), "main_menu");

    // Marks the reward for today's level as taken, which is how the menu knows that the puzzle was
    // played. The key depends on both the level and the date.
    services().keys.daily_reward(services().daily.get_a_level_for_daily_puzzle(options.date), options.date).set(true);
    press({"daily_puzzle_button", "no_play_again_button"});
    EXPECT_EQ(shown(), "main_menu");
    press({"daily_puzzle_button", "play_again_button"});
    EXPECT_EQ(shown(), "daily_game");
}

TEST_F(menu, a_daily_pick_that_cannot_be_played_gives_way_to_the_next_daily_level) {
    // A pick that names no listed level and one from outside the daily list both fall back to
    // index 0. In the third case the first daily level itself is unplayable, so the choice moves
    // on to index 1.
    const struct {
        const char* stored;  ///< the day's pick, or the first daily level spoilt
        const char* logged;
        int next;  ///< the index of the daily level that takes its place
    } cases[] = {
        {"daily/english daily 99", "\"daily/english daily 99\"", 0},
        {"english = animals 1", "\"english = animals 1\" is passed over: it has no equation", 0},
        {nullptr, "\"daily/english daily 1\" is passed over: it has no equation", 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.logged);
        start();
        complete_mixed_levels(11);
        const auto& listed = services().catalogues.daily.front().levels;
        const auto pick = services().keys.daily_level(options.date);
        pick.set(each.stored ? each.stored : listed.front());
        // Emptying the equation makes the first daily level unplayable for this case; the pick
        // stored above already points to it.
        if (!each.stored) services().levels.load(listed.front())->correct_word_equation.clear();
        press("daily_puzzle_button");
        EXPECT_EQ(shown(), "daily_game");
        // The replacement is written back to the key of the day, so the same level is found there
        // later on.
        EXPECT_EQ(pick.get(), listed[each.next]);
        EXPECT_TRUE(context().games.showing()->next_correct_tap()) << "the level is there to be played";
        // The exchange empties the log as it reads it, so each case sees only its own problems.
        // The check for an empty log is needed because Each holds for a list without elements.
        EXPECT_THAT(std::exchange(log.problems, {}), AllOf(Not(IsEmpty()), Each(HasSubstr(each.logged))));
        // The game is destroyed before its folder is removed, so it never runs on deleted files,
        // and the next case begins with an empty store.
        game.reset();
        std::filesystem::remove_all(options.data_dir);
    }
}

TEST_F(menu, the_master_list_leads_to_the_daily_puzzle_and_past_its_gate_to_the_topics) {
    start();
    complete_mixed_levels(11);
    press({"modes_button", "master_levels_button", "daily_puzzle_button_2"});
    EXPECT_EQ(shown(), "daily_game");
    back();
    EXPECT_EQ(shown(), "master_levels");

    // A frontier of 5 means four levels done, one too few for the gate. With 6 the fifth is done
    // and the same button leads through.
    services().keys.level_frontier_of("flags1").set(5);
    press("classified_button");
    EXPECT_EQ(shown(), "master_levels after_pack_5");
    services().keys.level_frontier_of("flags1").set(6);
    press({"after_pack_5_ok", "classified_button"});
    EXPECT_EQ(shown(), "packs");
    press("unclassified_button");
    EXPECT_EQ(shown(), "master_levels");
}

TEST_F(menu, a_detour_to_the_daily_puzzle_keeps_the_way_back_to_the_menu_popups) {
    const struct {
        std::vector<std::string> road;
        const char* list;
        const char* menu;
    } roads[] = {
        {{"modes_button", "word_equation_button", "topic_shop_button"},
         "packs",
         "main_menu play_panel word_equation_panel"},
        {{"modes_button", "master_levels_button"}, "master_levels", "main_menu play_panel"},
    };
    for (const auto& each : roads) {
        // The run without the detour is the measure for the one with it: back must lead to the
        // same menu and popups either way.
        for (const bool detour : {false, true}) {
            start();
            complete_mixed_levels(11);
            for (const auto& button : each.road) press(button);
            if (detour) {
                press("daily_puzzle_button_2");
                ASSERT_EQ(shown(), "daily_game");
                back();
            }
            ASSERT_EQ(shown(), each.list);
            back();
            EXPECT_EQ(shown(), each.menu) << each.list << (detour ? " by the daily puzzle" : "");
        }
    }
}

TEST_F(menu, a_suggestion_that_is_accepted_replaces_the_list) {
    start();
    complete_mixed_levels(11);
    press({"modes_button", "word_equation_button", "topic_shop_button"});
    // Brings up a suggestion by its message key and takes it. The popup has to settle before its
    // button is pressed.
    const auto accept = [&](const char* key, const char* button) {
        context().navigation->show_message_(key);
        game->settle();
        press(button);
    };
    accept("go to daily", "go_to_daily_go");
    EXPECT_EQ(shown(), "daily_game");
    back();
    EXPECT_EQ(shown(), "packs");
    accept("go to master", "go_to_master_go");
    EXPECT_EQ(shown(), "master_levels");
}

// Uses the game's own back and wait, so that the clock can be stopped in the middle of a closing.
TEST_F(menu, a_closing_takes_half_a_second_and_only_some_raise_the_cover) {
    start();
    press("shop_button_1");
    game->back();
    game->wait(0.4s);
    // Comes 0.4 s into the closing, and the check follows at 0.6 s. Had this begun the closing
    // anew, the popup would stay until 0.9 s and still be on show.
    game->back();
    game->wait(0.2s);
    EXPECT_EQ(shown(), "main_menu") << "a second closing would have begun again";

    press("credits_button");
    game->back();
    game->wait(0.4s);
    EXPECT_EQ(shown(), "main_menu credits");
    game->wait(0.2s);
    EXPECT_EQ(shown(), "main_menu");
}

TEST_F(menu, a_mode_is_sold_once_and_only_to_who_can_pay) {
    // The price is three above the 20 gems that a new player has, so the first try falls short and
    // the gem shop opens over the offer.
    start(R"({"remote": {"gem_topiced": 23}})");
    press({"modes_button", "word_equation_button", "go_to_select", "unlock_button"});
    EXPECT_EQ(shown(), "main_menu play_panel word_equation_panel unlock_with_gem gem_shop");
    back();

    // Brings the gems to exactly 23, which must be enough, and the purchase then leaves none.
    services().wallet.change_amount_of_player_gems(3);
    press("unlock_button");
    EXPECT_EQ(shown(), "packs");
    EXPECT_EQ(gems(), 0);

    back();
    // With no gems left, reaching the list straight away shows that the mode is owned and is not
    // offered again.
    press("go_to_select");
    EXPECT_EQ(shown(), "packs");
}

TEST_F(menu, a_mode_for_sale_is_named_as_the_button_that_chose_it) {
    for (const char* language : {"english", "farsi"}) {
        start_in(language, R"({"remote": {"gem_topiced": 23}})");
        press({"modes_button", "word_equation_button", "go_to_select"});
        // Both texts are read from the running game, so the check holds in either language without
        // a translation written here.
        EXPECT_THAT(text("unlock_with_gem/panel/message"), testing::HasSubstr(text("topic_shop_button/title")))
            << language;
    }
}

TEST_F(menu, clueword_is_the_word_mode_and_an_unknown_mode_costs_nothing) {
    start(R"({"remote": {"gem_pic_eq": 7}})");
    // Both rounds share one game and its 20 gems. The unknown mode closes the offer and takes
    // nothing, and the known one then takes its price of 7, leaving 13.
    for (const auto& [mode, screen, gems_left] : {std::tuple{"chess", "main_menu", 20}, {"clueword", "packs__", 13}}) {
        context().game_mode_for_unlock = mode;
        context().navigation->show_message_("unlock with gem game mode");
        game->settle();
        press("unlock_button");
        EXPECT_EQ(shown(), screen);
        EXPECT_EQ(gems(), gems_left);
    }
    EXPECT_EQ(context().type_of_game, "word");
}

TEST_F(menu, unlisted_keys_are_faults_that_do_nothing_and_so_are_unlisted_actions) {
    start();
    const test::expected_faults faults;
    // Each key is sent to be shown and then to be hidden, so most of them yield two faults, in
    // that order.
    for (const char* key : {"main pack reawrd", "packs", "Shop", "exit", ""}) {
        context().navigation->show_message_(key);
        context().navigation->hide_message_(key);
    }
    for (const char* action : {"shop 14", "shop ", ""}) context().navigation->do_button(action, {});
    game->settle();
    EXPECT_EQ(shown(), "main_menu");
    // Matched as a part of the line, while the message that nothing answers has to be the whole of
    // it.
    const auto not_closable = [](const char* key) {
        return fmt::format("\"{}\" is not one that others may close", key);
    };
    const auto unanswered = [](const char* key) { return fmt::format("Nothing answers the message \"{}\"", key); };
    // "main pack reawrd" is sent and meant to do nothing, and only the menu's own buttons open the exit popup.
    EXPECT_THAT(faults.lines,
                ElementsAre(HasSubstr(not_closable("main pack reawrd")), unanswered("packs"),
                            HasSubstr(not_closable("packs")), unanswered("Shop"), HasSubstr(not_closable("Shop")),
                            HasSubstr(not_closable("exit")), unanswered(""), HasSubstr(not_closable(""))));
    log.problems.clear();
}

}  // namespace
}  // namespace we
