/*
 * Checks how coin and gem balances start, appear on labels, saturate, and change through flights
 * of sprites that pay piece by piece. The wallet tests change a balance directly and read the
 * labels, while the flight tests start a payment and let time run with `wait`. `changes()` turns
 * that run into a list of times and amounts to compare with an exact timetable. The tests that
 * call `restart()` do so to see what has been kept, including payments whose sprites had not yet
 * arrived.
 */
#include <climits>

#include "services_fixture.h"

namespace we {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using wallet = services_test;

// A gem label must leave the coin flag unset; the first coin label is what stores it and grants
// the 800.
TEST_F(wallet, the_first_read_fixes_the_starting_balance_and_labels_follow) {
    const node coin_label = root().add_child("coins");
    const node gem_label = root().add_child("gems");
    services().wallet.add_label(currency::gems, gem_label);
    EXPECT_FALSE(store.has_key("increase coins for first time"));
    services().wallet.add_label(currency::coins, coin_label);
    EXPECT_TRUE(store.get_bool("increase coins for first time"));
    EXPECT_EQ(coin_label.text(), "800");

    // The starting amount counts only at the first grant, so this late 5 must change nothing: 800
    // - 840 = -40, shown as a debt and not clamped to zero.
    services().remote.first_amount_of_coins = 5;
    services().wallet.change_amount_of_player_coins(-840);
    EXPECT_EQ(coin_label.text(), "-40");
    EXPECT_EQ(gem_label.text(), "20");

    // With the stored values deleted, the restart grants the start again instead of keeping -40.
    options.delete_prefs = true;
    restart();
    EXPECT_EQ(coins(), 800);
}

TEST_F(wallet, a_label_with_smallest_letters_shortens_a_balance_only_when_the_whole_would_shrink_below_them) {
    // Until fonts measure them, letters are three quarters of an em wide: ten letters of 40 fill 300.
    const node room = root().add_child("room").set_size({300, 80});
    const node whole = root().add_child("whole").set_size({300, 80});
    services().wallet.add_label(currency::coins, room, 40);
    services().wallet.add_label(currency::coins, whole);
    // At size 40 a letter is 30 wide, so ten characters fill the 300 exactly and still show whole,
    // while "123,456,789" has eleven and is shortened. Shortening rounds down, not towards zero:
    // 123.4 million gives 123M, but -12.3 million gives -13M.
    const std::pair<int, const char*> cases[] = {
        {12'345'678, "12,345,678"},
        {123'456'789, "123M"},
        {-1'234'567, "-1,234,567"},
        {-12'345'678, "-13M"},
    };
    for (const auto& [amount, shown] : cases) {
        // The call takes a difference, so subtracting the present balance lands on `amount`
        // exactly.
        services().wallet.change_amount_of_player_coins(amount - coins());
        EXPECT_EQ(room.text(), shown);
        EXPECT_EQ(whole.text(), services().language.number(amount));
    }
    // The balance is still -12,345,678 from the last case; a change of language alone must redraw
    // the label, with Persian digits.
    services().language.set_language("farsi");
    EXPECT_EQ(room.text(), "-\u06F1\u06F3M");
}

TEST_F(wallet, a_balance_saturates) {
    services().wallet.change_amount_of_player_coins(INT_MAX);
    EXPECT_EQ(coins(), INT_MAX);
    // From the usual 20 gems, adding INT_MIN would stay in range. Starting at -5 makes the sum
    // pass the lower bound, so the clamp is really exercised.
    store.set_int("gems_amount", -5);
    services().wallet.change_amount_of_player_gems(INT_MIN);
    EXPECT_EQ(gems(), INT_MIN);
}

// Adds to the fixture a recorder of payments. One recording runs for four seconds, long enough for
// the flights below to end before the next one starts.
struct flights : services_test {
    /// The moments, in hundredths of a second, at which the sum of both balances changes, and by how much.
    std::vector<std::pair<int, int>> changes() {
        std::vector<std::pair<int, int>> steps;
        for (int time = 5; time <= 400; time += 5) {
            const int before = coins() + gems();
            wait(0.05s);
            // The time is the end of the 0.05 s step in which the change fell. Steps without a
            // change are left out, and equal and opposite changes of coins and gems within one
            // step would cancel out.
            if (const int change = coins() + gems() - before) steps.emplace_back(time, change);
        }
        return steps;
    }
};

TEST_F(flights, each_sprite_pays_on_arrival_and_the_last_carries_the_remainder) {
    using steps = std::vector<std::pair<int, int>>;
    auto& fly = services().flights;
    const int objects_before = screens().flight_layer.child_count();
    fly.coin.sprite = fly.gem.sprite = root().add_child("sprite");

    // Twelve coins over five sprites are 12 / 5 = 2 each, and the last brings 2 + 2 = 4. Arrivals
    // are 0.25 s apart.
    fly.get_some_coins(12);
    EXPECT_EQ(changes(), (steps{{170, 2}, {195, 2}, {220, 2}, {245, 2}, {270, 4}}));
    // An amount below five gets one sprite for each coin, so no sprite arrives empty.
    fly.get_some_coins(2);
    EXPECT_EQ(changes(), (steps{{170, 1}, {195, 1}}));
    fly.get_some_gems(3);
    EXPECT_EQ(changes(), (steps{{170, 1}, {195, 1}, {220, 1}}));
    fly.get_some_gems(11);
    EXPECT_EQ(changes(), (steps{{170, 2}, {195, 2}, {220, 2}, {245, 2}, {270, 3}}));
    fly.get_some_gems(0);
    EXPECT_THAT(changes(), IsEmpty());
    // Division truncates towards zero: -83 / 5 = -16, and the last takes -16 - 3 = -19.
    fly.lost_some_coins(-83, root());
    EXPECT_EQ(changes(), (steps{{50, -16}, {60, -16}, {70, -16}, {80, -16}, {90, -19}}));
    // Here -3 / 5 is 0, so the one change comes at 0.90 s, when the fifth sprite arrived above,
    // and carries the whole loss.
    fly.lost_some_gems(-3, root());
    EXPECT_EQ(changes(), (steps{{90, -3}}));
    fly.lost_some_gems_1_to_1(-2, root());
    EXPECT_EQ(changes(), (steps{{50, -1}, {60, -1}}));
    // The interval passed in is the gap between arrivals: 1.50 s, then 2.00 s.
    fly.earn_1_coin_from_each({root(), root()}, 0.5s);
    EXPECT_EQ(changes(), (steps{{150, 1}, {200, 1}}));

    EXPECT_EQ(coins(), 800 + 12 + 2 - 83 + 2);
    EXPECT_EQ(gems(), 20 + 3 + 11 - 3 - 2);
    // Sprites must leave the layer once they have paid, or they would pile up with each flight.
    EXPECT_EQ(screens().flight_layer.child_count(), objects_before);
}

TEST_F(flights, ending_the_game_in_mid_flight_loses_and_dodges_nothing) {
    // The moments fall before any payment, amid the gem loss, amid the coin arrivals, and after
    // the flights. The total must be the same for each: 800 + 303 + 3 = 1106 coins and 20 - 12 = 8
    // gems.
    for (const seconds played : {0.0s, 0.6s, 2.0s, 4.0s}) {
        store.delete_all();
        coins();  // as every spender reads the balance first
        gems();
        services().flights.get_some_coins(303);
        services().flights.lost_some_gems(-12, root());
        services().flights.earn_1_coin_from_each({root(), root(), root()}, 0.3s);
        wait(played);
        restart();
        // The second restart shows that a debt settled by the first is not settled again.
        restart();
        EXPECT_EQ(coins(), 1106) << played.count();
        EXPECT_EQ(gems(), 8) << played.count();
    }
}

TEST_F(flights, delayed_gems_come_two_seconds_later_and_are_owed_from_the_start) {
    services().flights.get_some_gems_with_delay(7);
    wait(2s);
    EXPECT_EQ(changes(), (std::vector<std::pair<int, int>>{{170, 1}, {195, 1}, {220, 1}, {245, 1}, {270, 3}}));
    // No time passes before the restart, so the three gems must already be recorded as owed: 20 +
    // 7 + 3 = 30.
    services().flights.get_some_gems_with_delay(3);
    restart();
    EXPECT_EQ(gems(), 30);
}

TEST_F(flights, a_coin_fly_in_blocks_until_it_ends_and_closes_the_gift_later) {
    services().flights.get_some_coins(50);
    // Looking just before and just after pins the end of the blocking between 1.90 and 1.95 s.
    wait(1.9s);
    EXPECT_TRUE(context().cover.raised() && services().flights.coin_getting());
    wait(0.05s);
    EXPECT_FALSE(context().cover.raised() || services().flights.coin_getting() || screens().coins.shown());

    // With the gift panel open the end moves two seconds later, and the message to hide the gift
    // must not come before it.
    screens().gift_panel.show();
    services().flights.get_some_coins(50);
    wait(3.9s);
    EXPECT_THAT(navigation.sent, IsEmpty());
    EXPECT_TRUE(context().cover.raised());
    wait(0.05s);
    EXPECT_THAT(navigation.sent, ElementsAre("hide gift"));
}

TEST_F(flights, one_follow_up_opens_and_leaves_no_cover_over_the_gift) {
    fake_pack_list mixed(screens().packs__);
    fake_pack_list tiles(screens().tile_puzz_packs);
    context().lists.packs__ = &mixed;
    context().lists.tile_puzz_packs = &tiles;
    screens().gift_panel.show();
    // Taking the messages out with `std::exchange` leaves the list empty for the next round, so
    // `ElementsAre` proves that exactly one was sent in this one.
    const auto expect_follow_up = [&](const char* message) {
        services().flights.get_some_coins(5);
        wait(5s);
        EXPECT_THAT(std::exchange(navigation.sent, {}), ElementsAre(message));
        EXPECT_FALSE(context().cover.raised());
    };

    // The test adds conditions without clearing the earlier ones, so the order matters: each new
    // one must win over those already set. Last, the same flags give a different message because
    // the other pack list is showing.
    tiles.object.show();
    context().new_pack = true;
    expect_follow_up("show new pack");
    context().main_pack_complete = true;
    expect_follow_up("show main pack reward");
    services().remote.some_levels_have_access = true;
    expect_follow_up("show new topics access");
    tiles.object.hide();
    mixed.object.show();
    expect_follow_up("show new packs access");
}

}  // namespace
}  // namespace we
