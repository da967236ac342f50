#include "play/play_test.h"

namespace we {
namespace {

struct road {
    std::string_view language;
    bool mixed;
    bool all_packs_unlocked;
};

std::ostream& operator<<(std::ostream& out, const road& each) {
    return out << each.language << (each.mixed ? " mixed" : " topics") << (each.all_packs_unlocked ? "" : " in turn");
}

/// From the menu through a whole pack and back.
struct pack_road : play_test, testing::WithParamInterface<road> {
    pack_road() {
        start_in(GetParam().language, GetParam().all_packs_unlocked ? "{}" : R"({"all_packs_unlocked": false})");
    }

    void open_list() {
        mixed ? press("play_button") : press({"modes_button", "word_equation_button", "topic_shop_button"});
    }
    void open_pack(int number) {
        const auto item = "item " + std::to_string(number);
        if (selected() != number) press(item);
        press(item);
        ASSERT_EQ(shown(), levels);
    }
    /// The rating prompt comes by chance.
    void solve() {
        services().keys.rated().set(true);
        game->solve();
    }
    int selected() { return services().context.lists.showing_pack_list()->selected_pack_number(); }

    const bool mixed = GetParam().mixed;
    const std::string packs = mixed ? "packs__" : "packs";
    const std::string levels = mixed ? "levels__" : "levels";
};

TEST_P(pack_road, finishing_or_passing_a_pack_opens_the_next) {
    open_list();
    open_pack(1);
    const int levels_count = services().context.levels_count;
    press(levels + "/play");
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
    if (!GetParam().all_packs_unlocked) {
        press({levels + "/pass_pack_with_coin_button", "request_for_pass_pack_with_coins/pass_pack_with_coin_button"});
        EXPECT_EQ(selected(), 3);
        if (shown() != packs) back();  // the daily puzzle is announced
        open_pack(3);
    }
    back();
    EXPECT_EQ(shown(), packs);
    back();
    EXPECT_EQ(game->shown().front(), "main_menu");
}

INSTANTIATE_TEST_SUITE_P(each, pack_road,
                         testing::Values(road{"english", true, true}, road{"english", true, false},
                                         road{"english", false, true}, road{"english", false, false},
                                         road{"farsi", true, true}, road{"farsi", true, false},
                                         road{"farsi", false, true}, road{"farsi", false, false}));

}  // namespace
}  // namespace we
