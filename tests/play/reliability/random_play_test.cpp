/*
 * Plays the game at random for many rounds and checks that it logs no problem. Each round draws
 * its settings once and keeps them through its sittings, some of which begin with a restart on the
 * same data folder, so that saved progress is read back on the same or a later date. The draws
 * follow from the seed that play_rounds sets, and the rewards counted by the audit show that the
 * play got somewhere.
 */
#include "play/reliability/audit.h"
#include "play/reliability/soak_test.h"

namespace we {
namespace {

constexpr int parts = 16;
constexpr int actions_in_full = 1'000'000;
constexpr int sittings_of_a_player = 5;
constexpr int actions_in_a_sitting = 125;

/// Remote values that open roads which the shipped ones keep closed.
constexpr std::string_view tunings[] = {
    R"("rate_panel": true, "rate_chance": 1, "minimum_time_between_rates": 0, "minimum_pass_levels_for_rate": 0)",
    R"("minimum_time_between_ads": 0, "minimum_time_between_first_and_ad": 0)",
    R"("some_levels_have_access": true)",
    R"("gem_topiced": 5, "privacy_policy": "https://example.org/privacy")",
    R"("first_amount_of_coins": 90, "first_amount_of_gems": 4)",
    R"("pass_pack_video_ad_amount": 1, "minimum_pass_level_for_daily_puzzle": 1)",
};

/// The part's number chooses among all combinations of four things.
struct random_play : soak_test {
    std::string random_settings(bool adverts) {
        std::vector<std::string> remote;
        for (const auto tuning : tunings) {
            if (one_in(3)) remote.emplace_back(tuning);
        }
        return fmt::format(R"({{"language": "{}", "all_packs_unlocked": {}, "only_word_equation": {},)"
                           R"( "adverts": {{"enabled": {}}}, "remote": {{{}}}}})",
                           farsi ? "farsi" : "english", all_packs_unlocked, only_word_equation, adverts,
                           join(remote, ", "));
    }

    /// Purchases are free here, so a player would otherwise never be short of money.
    void spend_nearly_all() {
        // The change is never above zero, so this only takes money away: with 800 coins and 100
        // drawn it is -700, and with 50 coins it is 0.
        auto& wallet = services().wallet;
        wallet.change(currency::coins, std::min(0, random.range(0, 250) - coins()));
        wallet.change(currency::gems, std::min(0, random.range(0, 12) - gems()));
    }

    // The four low bits of the part's number are the four switches, so parts 0 to 15 cover every
    // combination once. Part 11 is 8 + 2 + 1: farsi, all packs unlocked and advanced, but not
    // only_word_equation.
    const bool farsi = GetParam() & 1;
    const bool all_packs_unlocked = GetParam() & 2;
    const bool only_word_equation = GetParam() & 4;
    const bool advanced = GetParam() & 8;
};

TEST_P(random_play, never_gets_stuck_or_pays_twice) {
    int rewards_paid = 0;
    // In full, 1,000,000 / 16 / 5 / 125 makes 100 rounds for each part.
    play_rounds(actions_in_full / parts / sittings_of_a_player / actions_in_a_sitting, [&] {
        const bool adverts = !one_in(5);
        const auto settings = random_settings(adverts);
        audit accounts;
        start(settings);
        if (advanced) advance_the_save();
        for (int sitting = 0; sitting < sittings_of_a_player; ++sitting) {
            if (one_in(2)) {
                options.seed = random.range(0, 1'000'000);
                options.date = add_seconds(options.date, random.range(0, 2) * 24 * 60 * 60);
                start(settings);
            }
            accounts.follow(*game);
            if (one_in(2)) spend_nearly_all();
            game->monkey(actions_in_a_sitting);
        }
        rewards_paid += accounts.rewards_paid();
        // Tolerated only where the round itself turned adverts off; any other problem still fails
        // it.
        if (!adverts) std::erase(log.problems, "The ad did not finish due to an error.");
        EXPECT_THAT(log.problems, testing::IsEmpty());
    });
    EXPECT_GT(rewards_paid, 0) << "the monkey never got anywhere";
}

INSTANTIATE_TEST_SUITE_P(soak, random_play, testing::Range(0, parts));

}  // namespace
}  // namespace we
