/*
 * Lays down the tour as data: scenes in legs, each scene with the steps that lead to it from the
 * one before. A string stands for a tap on that target, the rest are steps from tour_steps. A
 * scene starts from whatever its forerunner left on the screen, and progress, coins and settings
 * last until the leg ends, so moving or dropping a scene can break those after it. Steps that
 * change progress or money stand before the taps that open the screens meant to show it.
 */
#include "playtest/tour_route.h"

namespace we {
namespace {

using namespace tour_steps;

// The splash has no steps, so it is caught before the game first settles. The advert is caught in
// a similar way, one second after the tap, and the scene after it settles first because a glimpse
// leaves the game in motion.
std::vector<tour_scene> around_the_menu() {
    return {
        {"splash", {}},
        {"menu", {settle()}},
        {"modes", {"modes_button"}},
        {"topics-or-tiles", {"word_equation_button"}},
        {"daily-locked", {to_menu(), "daily_puzzle_button"}},
        {"language", {back(), "language_button"}},
        {"rate", {back(), "rate_button_menu", "star 4"}},
        {"credits", {back(), "credits_button"}},
        {"privacy", {back(), "privacy_button"}},
        {"exit", {back(), "exit_button"}},
        {"gem-shop", {back(), "gem_shop_button_1"}},
        {"coin-shop", {back(), "shop_button_1"}},
        {"test-purchase", {"coins_00003"}},
        {"no-purchase", {"purchase_cancel"}},
        {"test-advert", {back(), glimpse("reward_video_button", 1s)}},
        {"no-video", {settle(), to_menu(), message("no ad")}},
        {"unsaved-progress", {back(), message("unsaved progress")}},
        {"gift", {back(), message("gift")}},
        {"gems-arrive", {back(), fly_gems(10)}},
    };
}

std::vector<tour_scene> the_first_levels() {
    // "coins-arrive" closes the reward and looks on 1.1 seconds later, so the next scene has to
    // settle before it taps. "photo-enlarged" finishes the tutorial level first, then starts play
    // again from the list.
    return {
        {"mixed-packs", {settle(), "play_button"}},
        {"mixed-pack-of-equations", {"item 1"}},
        {"first-level-list", {"play"}},
        {"equations-tutorial", {"play", moves(1)}},
        {"level-reward", {solve()}},
        {"coins-arrive", {glimpse("close", 1.1s)}},
        {"equations-solved-rows", {settle(), "play", solve_rows(2)}},
        {"equations-wrong-row", {wrong_row()}},
        {"hint-add", {"hint_button_add"}},
        {"hint-remove", {back(), "hint_button_remove"}},
        {"hint-pass", {back(), "hint_button_pass"}},
        {"mixed-pack-of-photos", {to_menu(), "play_button", "item 2"}},
        {"photo-level-list", {"play"}},
        {"photo-tutorial", {"play"}},
        {"photo-enlarged", {solve(), back(), "play", "one_picture"}},
        {"mixed-pack-of-jigsaws", {to_menu(), "play_button", "item 3"}},
        {"jigsaw-level-list", {"play"}},
        {"jigsaw", {"play", moves(1)}},
        {"no-scores", {to_menu(), "leaderboards_button"}},
    };
}

std::vector<tour_scene> the_packs_for_gems() {
    // solved("clue", 3) runs with the pack in view but before "play" opens its list, so the list
    // opens with levels 1 to 3 done and level 4 next. Item 8 is scrolled to before it is tapped.
    return {
        {"mixed-pack-locked", {settle(), get_rich(), skip_tutorials(), "play_button", "item 4"}},
        {"unlock", {"play"}},
        {"picture-sums-level-list", {"unlock_button"}},
        {"picture-sum", {"play", moves(1)}},
        {"picture-sum-reward", {solve()}},
        {"mixed-pack-of-words", {to_menu(), "play_button", "item 6"}},
        {"word-level-list", {"play", "unlock_button"}},
        {"word", {"play", moves(1)}},
        {"mixed-pack-of-clues", {to_menu(), "play_button", scroll(900), "item 8"}},
        {"clue-level-list", {solved("clue", 3), "play", "unlock_button"}},
        {"clue-words", {"play", solve_rows(2)}},
        {"mixed-pack-reward", {solve(), back(), pack_finished("pack__ reward")}},
    };
}

// Progress is set before the lists that show it are opened. solved("animals", 3) puts that topic
// at level 4, and a later solved("animals", 5) moves it on to 6 for the finished series.
std::vector<tour_scene> the_topics() {
    return {
        {"topics",
         {settle(), skip_tutorials(), solved("animals", 3), solved("fruit", 5), "modes_button", "word_equation_button",
          "topic_shop_button"}},
        {"topic-locked", {"item 5"}},
        {"topic-completed", {"item 2"}},
        {"bonus", {"go_to_bonus_button", moves(1)}},
        {"bonus-reward", {solve()}},
        {"open-topics", {back(), "own_button"}},
        {"topic-level-list", {"item 1"}},
        {"topic-level", {"play", solve_rows(2)}},
        {"tile-packs", {to_menu(), solved("tiles1", 2), "modes_button", "word_equation_button", "tile_puzz_button"}},
        {"tile-level-list", {"item 1"}},
        {"tiles", {"play", solve_rows(2), moves(1)}},
        {"pack-reward", {back(), pack_finished("pack reward")}},
        // The first series whole, so that its item wears the badge of a finished one.
        {"series",
         {to_menu(), solved("animals", 5), solved("sea", 5), solved("garden", 5), "modes_button", "series_button"}},
        {"series-reward", {message("main pack reward")}},
        {"new-series", {back(), message("new pack")}},
        {"new-packs", {back(), message("new packs access")}},
    };
}

// packs_in_order() comes before the first tap on "play_button", since the locks have to be in
// place when the packs open. It changes just the running game, and the next leg starts a new one.
std::vector<tour_scene> the_packs_in_order() {
    return {
        {"packs-in-order", {settle(), packs_in_order(), "play_button"}},
        {"pass-offer", {"play"}},
        {"pass-for-coins", {"pass_pack_with_coin_button"}},
        {"pass-for-videos", {back(), "pass_pack_with_ad_button"}},
        {"topics-in-order", {to_menu(), "modes_button", "word_equation_button", "topic_shop_button"}},
    };
}

// Two back() lead from a level to its list and from there to the choice of modes, where the solved
// levels are written before the next list is opened.
std::vector<tour_scene> the_mode_lists() {
    return {
        {"one-clue-list", {settle(), skip_tutorials(), solved("normal", 4), "modes_button", "normal_button"}},
        {"one-clue", {"play", solve_rows(2)}},
        {"icon-list", {back(), back(), solved("icon", 2), "a_clue_icon_levels_button"}},
        {"icon-clue", {"play", solve_rows(1)}},
        {"photo-list", {back(), back(), solved("photo", 5), "a_clue_photo_levels_button"}},
        {"photo-clue", {"play", solve_rows(2)}},
        {"pro-list", {back(), back(), solved("pro", 5), "pro_levels_button"}},
        {"pro", {"play", moves(2)}},
        {"master-list", {back(), back(), solved("diverse", 4), "master_levels_button"}},
        {"rebus", {"play", moves(2)}},
        {"topics-locked", {back(), "classified_button"}},
        {"go-to-master", {back(), message("go to master")}},
        {"go-to-daily", {back(), message("go to daily")}},
        {"daily", {back(), solved("puzz", 4), "daily_puzzle_button_2", moves(1)}},
        {"daily-reward", {solve()}},
        {"daily-again", {to_menu(), "daily_puzzle_button"}},
        {"daily-replayed", {"play_again_button"}},
        {"best-scores", {to_menu(), "leaderboards_button"}},
    };
}

std::vector<tour_scene> the_picture_words() {
    // The path "request_for_hint/hint_button" tells the popup's button from the one in the level,
    // which has the same last name.
    return {
        {"game-types", {settle(), "modes_button", "game_types_button"}},
        {"one-picture-list", {"play_one_picture"}},
        {"one-picture", {"play", moves(1)}},
        {"six-pictures-list", {solve(), to_menu(), "modes_button", "game_types_button", "play_six_picture"}},
        {"six-pictures", {"play", solve(), back(), "play", moves(5)}},
        {"word-hint", {"hint_button"}},
        {"word-hint-given", {"request_for_hint/hint_button"}},
        {"word-hint-for-video", {"hint_with_video_button"}},
        {"one-clue-words-list", {to_menu(), "modes_button", "game_types_button", "play_one_clue"}},
        {"one-clue-words", {"play", moves(3)}},
    };
}

// The themes with a "buy_btn" are paid for from the one get_rich() at the start. The themes are
// spread over the screens: lagoon on the menu, meadow on the packs, sunset on a level list, candy
// and winter inside levels of two packs.
std::vector<tour_scene> the_themes() {
    return {
        {"themes", {settle(), get_rich(), skip_tutorials(), "theme_button"}},
        {"theme-for-sale", {"lagoon"}},
        {"lagoon-menu", {"buy_btn"}},
        {"meadow-packs", {"theme_button", "meadow", "ok_btn", "play_button", "item 1"}},
        {"sunset-level-list", {to_menu(), "theme_button", "sunset", "buy_btn", "play_button", "item 1", "play"}},
        {"candy-level",
         {to_menu(), "theme_button", "candy", "buy_btn", "play_button", "item 1", "play", "play", solve_rows(1)}},
        {"winter-level",
         {to_menu(), "theme_button", "winter", "buy_btn", "play_button", "item 2", "play", "play", solve_rows(1)}},
    };
}

// open_last() looks up the number of the last level, so packs can grow without a change here.
std::vector<tour_scene> the_fullest_levels() {
    return {
        {"most-equations",
         {settle(), skip_tutorials(), open_last("multiple_equation_game_unclassified", "diverse"), fill_shelves()}},
        {"longest-equations", {open_last("multiple_equation_game", "flags1"), fill_shelves()}},
        {"most-words", {open_last("multiple_equation_game_a_clue_normal", "picture"), fill_shelves()}},
        {"most-tiles", {open_last("game_tile_puzz", "tiles3"), fill_shelves()}},
    };
}

// These screens are shown by name with open() and show_list(), without a tap that leads there. The
// level strings lack the language, which the open() step puts in front.
std::vector<tour_scene> the_screens_without_a_menu() {
    return {
        {"single-equation", {settle(), skip_tutorials(), open("game", "= single 1"), moves(1)}},
        {"master-equation", {open("master_game", "= single 1"), wrong_row()}},
        {"spare-clue-1", {open("multiple_equation_game_a_clue_1", "= picture 4"), solve_rows(1)}},
        {"spare-clue-2", {open("multiple_equation_game_a_clue2", "= normal 6"), solve_rows(2)}},
        {"spare-topic", {open("multiple_equation_game_topiced", "= photo 6")}},
        {"spare-tiles-tutorial", {open("multiple_equation_game_tile_puzz", "= tiles1 2"), moves(2)}},
        {"spare-list", {to_menu(), "modes_button", "a_clue_photo_levels_button", show_list("topiced_levels")}},
        {"largest-amounts", {to_menu(), richest()}},
    };
}

/// The game tells of a damaged store as it starts on one.
std::vector<tour_scene> a_damaged_start() {
    return {{"damaged-progress", {settle()}}};
}

}  // namespace

// The legs do not build on one another, so their order decides just the numbers of the
// screenshots. The true at the end marks the leg that starts on a damaged store.
std::vector<tour_leg> tour_route() {
    return {{around_the_menu()},      {the_first_levels()},
            {the_packs_for_gems()},   {the_topics()},
            {the_packs_in_order()},   {the_mode_lists()},
            {the_picture_words()},    {the_themes()},
            {the_fullest_levels()},   {the_screens_without_a_menu()},
            {a_damaged_start(), true}};
}

}  // namespace we
