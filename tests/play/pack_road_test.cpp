/*
 * Plays whole packs from the main menu through each of three menu routes, in two languages, with
 * the packs either all unlocked or opening in turn. The fixture's constructor starts the game with
 * settings chosen from the parameter, then the helpers walk the route, select and open a pack and
 * solve levels. The checks compare the names of the screens showing, the selected pack number and
 * the coins. One test plays a pack to its end, the other passes packs by video and by coins.
 */
#include "play/play_test.h"

namespace we {
namespace {

struct pack_route {
    std::string packs;
    std::string levels;
    std::vector<std::string_view> way_in;
};

const pack_route routes[] = {
    {"packs__", "levels__", {"play_button"}},
    {"packs", "levels", {"modes_button", "word_equation_button", "topic_shop_button"}},
    {"tile_puzz_packs", "levels_tile_puzz", {"modes_button", "word_equation_button", "tile_puzz_button"}},
};

/// The route, the language and `all_packs_unlocked`.
using road = std::tuple<pack_route, std::string, bool>;

/// From the menu through a whole pack and back.
struct pack_road : play_test, testing::WithParamInterface<road> {
    pack_road() {
        // The members below have their initializers run before this body, so `in_turn` is already
        // set here.
        start_in(std::get<1>(GetParam()),
                 in_turn ? R"({"all_packs_unlocked": false, "remote": {"pass_pack_video_ad_amount": 1}})" : "{}");
    }

    void open_list() {
        for (const auto button : list.way_in) press(button);
    }
    void open_pack(int number) {
        const auto item = "item " + std::to_string(number);
        // A tap on a pack that is not selected only selects it, and a tap on the selected one
        // opens it. A pack that is already selected therefore gets one tap, since a second would
        // land on the screen that the first opened.
        if (selected() != number) press(item);
        press(item);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(shown(), levels);
    }
    /// The rating prompt comes by chance.
    void solve() {
        services().keys.rated().set(true);
        game->solve();
    }
    int selected() { return services().context.lists.showing_pack_list()->selected_pack_number(); }

    // `packs` and `levels` refer into `list`, so it must stay declared before them.
    const pack_route& list = std::get<0>(GetParam());
    const bool in_turn = !std::get<2>(GetParam());
    const std::string& packs = list.packs;
    const std::string& levels = list.levels;
};

TEST_P(pack_road, finishing_a_pack_opens_the_next) {
    open_list();
    open_pack(1);
    const int levels_count = services().context.levels_count;
    press(levels + "/play");
    // The last level is left out because its reward shows over the pack list instead of the
    // levels. With 4 levels the loop claims three rewards and the lines after it claim the fourth.
    for (int level = 1; level < levels_count; ++level) {
        ASSERT_EQ(services().context.level.level_number, level);
        solve();
        ASSERT_EQ(shown(), levels + " level_s_reward");
        press("claim_level_s_reward_button");
    }
    solve();
    ASSERT_EQ(shown(), packs + " level_s_reward");
    const int coins_before = coins();
    press("claim_level_s_reward_button");
    EXPECT_GT(coins(), coins_before);
    EXPECT_EQ(services().context.lists.showing_pack_list()->completed_levels_count(), levels_count);

    open_pack(2);
    back();
    EXPECT_EQ(shown(), packs);
    back();
    EXPECT_EQ(game->shown().front(), "main_menu");
}

using pack_road_in_turn = pack_road;

// The alias gives this test a suite name of its own on the same fixture, so it can be instantiated
// without the runs where all packs are unlocked: 3 routes by 2 languages, 6 runs against the 12 of
// the other suite.
TEST_P(pack_road_in_turn, passing_a_pack_by_video_or_by_coins_opens_the_next) {
    open_list();
    open_pack(1);
    press({levels + "/pass_pack_with_ad_button", "request_for_pass_pack_with_ad/pass_pack_with_ad_button"});
    ASSERT_EQ(shown(), packs);
    EXPECT_EQ(selected(), 2);

    open_pack(2);
    const int coins_before = coins();
    press({levels + "/pass_pack_with_coin_button", "request_for_pass_pack_with_coins/pass_pack_with_coin_button"});
    ASSERT_EQ(shown(), packs);
    EXPECT_EQ(coins(), coins_before - services().remote.pass_pack_coin);
    EXPECT_EQ(selected(), 3);
    // Pack 3 is already selected, so this single tap shows that it is open and not merely chosen.
    open_pack(3);
}

// A test name may hold only letters, digits and underscores and must not repeat within a suite, so
// every part of the parameter goes in: "packs_farsi_in_turn".
std::string road_name(const testing::TestParamInfo<road>& each) {
    const auto& [list, language, all_packs_unlocked] = each.param;
    return list.packs + "_" + language + (all_packs_unlocked ? "" : "_in_turn");
}

const auto languages = testing::Values("english", "farsi");
INSTANTIATE_TEST_SUITE_P(each, pack_road, testing::Combine(testing::ValuesIn(routes), languages, testing::Bool()),
                         road_name);
INSTANTIATE_TEST_SUITE_P(each, pack_road_in_turn,
                         testing::Combine(testing::ValuesIn(routes), languages, testing::Values(false)), road_name);

}  // namespace
}  // namespace we
