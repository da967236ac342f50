/*
 * Plays one language from the menus and checks that each of its stored levels was solved on the
 * way. Roads of buttons lead to pack lists and level lists; every level played goes through solve,
 * which takes the answers from a separate library and notes the name in solved. At the end the
 * stored names are compared with that set. Levels that no menu offers are opened directly, and any
 * other name left over fails the test.
 */
#include <algorithm>
#include <set>

#include "content/level_library.h"
#include "play/answer_player.h"
#include "play/play_test.h"
#include "play/small_letters.h"
#include "playtest/targets.h"

namespace we {
namespace {

using road = std::vector<std::string_view>;

/// Plays through everything that the menus of one language lead to.
struct every_level : play_test, testing::WithParamInterface<const char*> {
    void begin() { start_in(GetParam(), R"({"remote": {"first_amount_of_gems": 5000, "daily_gift": false}})"); }

    void follow(const road& buttons) {
        game->return_to_menu();
        for (const auto button : buttons) press(button);
    }

    /// Solves the level showing from what its record says, and takes whatever it pays.
    void solve(const std::string& asset_name) {
        SCOPED_TRACE(asset_name);
        const auto level = answers.find(asset_name);
        // ASSERT leaves this function alone, not the test, so the caller plays on and the level
        // stays out of solved.
        ASSERT_TRUE(level);
        play_answers(*game, *level, [&] { letters.look_at(game->root(), asset_name); });
        solved.insert(asset_name);
        close_popups();
    }
    void solve() { solve(std::string(context().level.asset_name)); }

    void close_popups() {
        // More than one name showing means that something lies over the screen. The limit of five
        // keeps a popup that will not close from hanging the test.
        for (int popup = 0; popup < 5 && game->shown().size() > 1; ++popup) back();
    }

    /// The list selects the newest open level by itself.
    void play_the_level_list() {
        const level_list* list = context().lists.showing_level_list();
        ASSERT_TRUE(list) << shown();
        // The count is taken before the first level opens, and the list is not read again after
        // that. With 10 levels and number 4 selected, left runs from 6 down to 0, which plays 7
        // levels.
        for (int left = list->levels_count() - list->selected_level_number(); left >= 0; --left) {
            press("play");
            solve();
        }
    }

    /// False past the last pack.
    bool select_pack(int number) {
        const auto item = "item " + std::to_string(number);
        // Goes back to the top first, as the list may stand anywhere, and then moves down in steps
        // until the item can really be tapped and not merely found.
        game->scroll(-10000);
        for (int drag = 0; drag < 10 && !takes_tap(game->root(), game->find(item)); ++drag) game->scroll(300);
        if (!game->find(item)) return false;
        // Tapping a pack that is already selected opens it, so the tap is left out then. The
        // caller relies on this and taps once more to open.
        if (context().lists.showing_pack_list()->selected_pack_number() != number) press(item);
        return true;
    }

    void play_the_pack_list() {
        for (int pack = 1; select_pack(pack); ++pack) {
            press("item " + std::to_string(pack));
            if (game->find("unlock_button")) press("unlock_button");
            play_the_level_list();
            if (context().lists.showing_level_list()) back();
            // Selected again after its levels are solved, since that can bring up the bonus
            // button, which was not there before.
            select_pack(pack);
            if (!game->find("go_to_bonus_button")) continue;
            press("go_to_bonus_button");
            solve();
        }
    }

    void play_a_month_of_daily_puzzles() {
        for (int day = 1; day <= 31; ++day) {
            // The date is set before begin, so that each day starts a new game on it. The set of
            // solved names belongs to the test and outlives these restarts.
            options.date = {2025, 5, day, 12};
            begin();
            press("daily_puzzle_button");
            solve(asset_name_of(services().keys.daily_level(options.date).get()));
        }
    }

    /// No menu leads to the single-equation screen, and only topics, whose bonus levels come first, offer a bonus.
    const char* screen_without_a_menu(const std::string& asset_name) {
        // "english = bonus__ 99" splits into four words, with the pack third and the number
        // fourth. If the language has 12 topics, bonus levels 1 to 12 must be reached through the
        // menus, and 13 onwards are opened directly.
        const auto words = split(asset_name, ' ');
        const auto& topics = *std::ranges::find(services().catalogues.topics, words[0], &language_packs::language);
        if (words[2] == "bonus__" && std::stoi(words[3]) > topics.packs_count) return "bonus_game";
        return words[2] == "single" ? "game" : nullptr;
    }

    navigation_context& context() { return services().context; }

    /// The levels as they are stored, apart from the game's own copies, which it changes as it plays.
    level_library answers{test::shipped_assets()};
    std::set<std::string> solved;
    const picture_table pictures{test::shipped_assets()};
    // Built from pictures, so it has to stay declared after it.
    small_letters letters{pictures};
};

TEST_P(every_level, can_be_reached_and_solved_by_taps) {
    begin();
    for (const road& to_packs : {road{"play_button"},
                                 {"modes_button", "word_equation_button", "topic_shop_button"},
                                 {"modes_button", "word_equation_button", "tile_puzz_button"},
                                 {"modes_button", "others_button"},
                                 {"modes_button", "a_clue_button"},
                                 {"modes_button", "master_button_menu"},
                                 {"modes_button", "pics_mode_button"}}) {
        follow(to_packs);
        play_the_pack_list();
    }
    for (const auto list : {"normal_button", "a_clue_icon_levels_button", "a_clue_photo_levels_button",
                            "a_clue_picture_levels_button", "master_levels_button", "pro_levels_button"}) {
        follow({"modes_button", list});
        play_the_level_list();
    }
    for (const auto type : {"play_one_picture", "play_six_picture", "play_one_clue"}) {
        follow({"modes_button", "game_types_button", type});
        play_the_level_list();
    }
    play_a_month_of_daily_puzzles();

    std::vector<std::string> missed;
    for (const auto& name : services().levels.names()) {
        if (!name.starts_with(GetParam()) || solved.contains(name)) continue;
        if (const char* screen = screen_without_a_menu(name)) {
            game->open(screen, name);
            solve();
        } else {
            missed.push_back(name);
        }
    }
    EXPECT_THAT(missed, testing::IsEmpty());
    EXPECT_EQ(letters.found(), "");
}

INSTANTIATE_TEST_SUITE_P(in, every_level, testing::Values("english", "farsi"),
                         [](const auto& each) { return std::string(each.param); });

}  // namespace
}  // namespace we
