/*
 * Checks how stored level frontiers and remote settings decide which packs are open, offered or
 * complete, and how many levels a series asks for before it unlocks. The fixture builds catalogues
 * of numbered packs over a real store in a temporary folder, and the tests write frontiers through
 * the same keys that the rules read. Frontiers stay in the store for the whole test, so a later
 * call replaces only the packs it lists. The last test checks how a long clue is shortened.
 */
#include <gmock/gmock.h>

#include "context/navigation_context.h"
#include "engine/stage.h"
#include "packs/pack_texts.h"
#include "packs/series_rules.h"
#include "platform/sqlite_store.h"
#include "support/folders.h"

namespace we {
namespace {

using testing::ElementsAre;

struct pack_rules : testing::Test {
    static std::string code(int number) { return "p" + std::to_string(number); }

    static language_packs entry(int count, int levels) {
        language_packs made{.language = "english", .packs_Series_ = {{}}, .packs_count = count};
        for (int number = 1; number <= count; ++number) {
            made.packs_Series_[0].packs_properties_and_levels_count_.push_back(
                {.pack_code = code(number), .pack_sort_number = number, .levels_count = levels});
        }
        return made;
    }
    pack_catalogue topics(int count, int levels) { return {{entry(count, levels)}, language, keys, remote}; }
    pack_catalogue mixed(int count, int levels, std::string_view family = "all") {
        mixed_language_packs made{.language = "english all", .packs_Series = {{}}, .packs_count = count};
        for (int number = 1; number <= count; ++number) {
            made.packs_Series[0].packs_properties_and_levels.push_back({.pack_sort_number = number,
                                                                        .pack_code = code(number),
                                                                        .levels_count = levels,
                                                                        .pack_price = number % 2});
        }
        return {{made}, language, family, keys, remote};
    }
    series_rules series(int topics_count) { return {topics(topics_count, 10), keys, remote}; }

    // A frontier is the level reached, counted from 1, so a pack of 10 levels is complete at 11.
    void set_frontiers(const std::vector<int>& frontiers) {
        int number = 0;
        for (const int frontier : frontiers) keys.level_frontier_of(code(++number)).set(frontier);
    }

    // The order of these members matters: the store opens in the folder, and the keys refer to the
    // store, language, context and remote values, so they are made last and destroyed first.
    test::temporary_folder folder;
    std::unique_ptr<preference_store> store = open_sqlite_store(folder.path());
    stage scene;
    navigation_context context{scene.root()};
    std::string language = "english";
    remote_values remote;
    key_catalogue keys{*store, language, context, remote, "1"};
};

TEST_F(pack_rules, progress_is_counted_within_each_pack) {
    const auto packs = topics(5, 10);
    set_frontiers({12, 4, 1, -7, 11});
    packs.unlock_free_packs();
    // The frontiers give 10 + 3 + 0 + 0 + 10: 12 is capped at the ten levels of the pack, and -7
    // counts as none done.
    EXPECT_EQ(packs.completed_levels_count(), 23);
    EXPECT_EQ(packs.completed_packs_count(), 2);
    EXPECT_EQ(packs.open_packs_count(), 3);
    EXPECT_EQ(packs.current_level_number(1), 10);
    EXPECT_EQ(packs.current_level_number(2), 4);
    EXPECT_EQ(packs.first_open_pack(), 2);
    EXPECT_THAT(packs.open_packs(5), ElementsAre(2, 3));
    EXPECT_THAT(packs.open_packs(2), ElementsAre(2));
    // Packs 1 and 2 come before pack 3, with ten levels each, whether or not they were played.
    EXPECT_EQ(packs.get_previous_packs_levels_count_(3), 20);
    EXPECT_EQ(packs.get_previous_packs_levels_count_(0), 0);
}

TEST_F(pack_rules, mixed_packs_are_free_by_price_and_count_as_four_levels) {
    const auto packs = mixed(5, 10);
    packs.unlock_free_packs();
    EXPECT_THAT(packs.open_packs(5), ElementsAre(2, 4));
    // Five mixed packs count four levels each, whatever their records say.
    EXPECT_EQ(packs.all_levels_count(), 20);
    EXPECT_EQ(topics(5, 10).all_levels_count(), 50);
    EXPECT_EQ(mixed(5, 10, "others").all_packs_count(), 0);
}

// Each full block of completed packs from the first one offers another block, up to the number of
// packs. With a block of 3, six complete packs would offer nine, which seven packs cut to 7. A
// block of 0 works as 1. New packs are reported only where the completed packs are exactly the
// full blocks passed: in {11, 11, 11, 1, 11, 1, 1} pack 5 is done too early.
TEST_F(pack_rules, access_blocks_follow_the_unbroken_run_from_the_first_pack) {
    struct {
        bool mixed;
        int block;
        std::vector<int> frontiers;
        int offered;
        bool new_packs;
    } const cases[] = {
        {false, 3, {1, 1, 1, 1, 1, 1, 1}, 3, true},
        {false, 3, {11, 11, 5, 11, 1, 1, 1}, 3, false},
        {false, 3, {11, 11, 11, 1, 1, 1, 1}, 6, true},
        {false, 3, {11, 11, 11, 1, 11, 1, 1}, 6, false},
        {false, 3, {11, 11, 11, 11, 11, 11, 1}, 7, true},
        {false, 3, {11, 11, 11, 11, 11, 11}, 6, true},
        {true, 3, {5, 5, 5, 1, 7, 1, 1}, 6, false},
        {true, 3, {5, 5, 4, 1, 1, 1, 1}, 3, false},
        {false, 0, {11, 1, 1}, 2, true},
    };
    remote.some_levels_have_access = true;
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.frontiers));
        // The block size changes from case to case, so it is set before the catalogue is built.
        remote.levels_amount_for_access = each.block;
        set_frontiers(each.frontiers);
        const int count = static_cast<int>(each.frontiers.size());
        const auto packs = each.mixed ? mixed(count, 10) : topics(count, 10);
        EXPECT_EQ(packs.offered_packs_count(), each.offered);
        // Levels are counted over the offered packs, not over the whole catalogue.
        EXPECT_EQ(packs.all_levels_count(), each.offered * (each.mixed ? 4 : 10));
        EXPECT_EQ(packs.have_access_to_new_packs(), each.new_packs);
    }
}

TEST_F(pack_rules, the_last_entry_and_record_hold_and_a_gap_is_a_blank_pack) {
    // This entry has a record for pack 1 only but claims three packs. Pack 1 is taken from here,
    // pack 2 from the earlier entry, and pack 3 has no record.
    auto later = entry(1, 7);
    later.packs_count = 3;
    later.rtl = true;
    const pack_catalogue packs({entry(2, 5), later}, language, keys, remote);
    EXPECT_TRUE(packs.rtl());
    EXPECT_EQ(packs.all_packs_count(), 3);
    EXPECT_EQ(packs.get_pack_info(1).levels_count, 7);
    EXPECT_EQ(packs.get_pack_info(2).levels_count, 5);
    EXPECT_EQ(packs.get_pack_info(3).pack_code, "");
    // The blank pack counts as completed, so a gap does not hold up the packs after it.
    EXPECT_TRUE(packs.is_completed(3));
    // A mixed pack without a record still counts four levels.
    EXPECT_EQ(mixed(1, 9).get_pack_info(2).levels_count, 4);
}

TEST_F(pack_rules, a_series_needs_a_growing_share_of_the_levels_before_it) {
    const auto rules = series(41);
    std::vector<int> required;
    for (int number = 3; number <= 11; ++number) required.push_back(rules.get_pack_required_completed_levels(number));
    // A series has four topics of ten levels here. Series 3 follows 80 levels and asks for 20, a
    // quarter; series 10 follows 360 and asks for 328, about nine tenths.
    EXPECT_THAT(required, ElementsAre(20, 34, 51, 73, 103, 146, 212, 328, 0));
    EXPECT_EQ(series(12).get_pack_required_completed_levels(3), 20) << "the first locked series is also the last";
}

TEST_F(pack_rules, series_open_several_at_a_time_and_never_close) {
    const auto rules = series(40);
    // 99 is capped at 10 levels and the frontier 10 gives 9, so the sum of 19 is one short of the
    // 20 for series 3.
    set_frontiers({99, 10});
    rules.define_packs_statue();
    EXPECT_THAT(rules.unlocked_series(), ElementsAre(1, 2));
    EXPECT_EQ(rules.get_pack_completeded_levels(1), 19);

    // 10 + 10 + 10 + 4 is 34, which meets the demands of series 3 and 4 in one call.
    set_frontiers({11, 11, 11, 5});
    rules.define_packs_statue();
    EXPECT_EQ(keys.current_serie_number(1).get(), 4);

    // The rules were built before this change and the series were opened under the old values;
    // they must stay open.
    remote.first_lock_pack_coefficient = remote.last_lock_pack_coefficient = 0;
    rules.define_packs_statue();
    EXPECT_THAT(rules.unlocked_series(), ElementsAre(1, 2, 3, 4));
}

TEST_F(pack_rules, series_progress_can_be_measured_in_topics) {
    const auto rules = series(40);
    keys.completed_topics().set(1);
    // The demand of the series after the newest is turned into topics of ten levels and rounded
    // up, less the one completed. Series 4 asks for 34 levels, so four topics, and three are
    // missing. After series 10 there is nothing left to unlock.
    for (const auto& [newest, missing] : {std::pair{2, 1}, {3, 3}, {9, 32}, {10, 0}}) {
        keys.current_serie_number(1).set(newest);
        EXPECT_EQ(rules.define_amount_of_another_topics_for_completion_for_unlock(), missing) << newest;
    }

    for (int topic = 1; topic <= 8; ++topic) store->set_int("english!=!" + code(topic) + "!!pack_reward_is_given", 1);
    // Topics 5 to 8 form series 2. Topic 6 has its reward but is locked, so only three count and
    // series 1 alone is complete.
    keys.pack_unlocked(code(6)).set(false);
    EXPECT_EQ(rules.get_pack_completeded_topics(2), 3);
    EXPECT_EQ(rules.get_pack_completeded_topics(3), 0);
    EXPECT_EQ(rules.get_completed_packs_amount(), 1);
}

TEST(pack_texts, a_long_clue_is_cut_by_letters) {
    // Nine letters are kept, the space made from the line break among them. Counting bytes would
    // cut earlier, since È and Û take two each in UTF-8.
    EXPECT_EQ(shortened_clue("Crème\nbrûlée"), "CRÈME BRÛ..");
    EXPECT_EQ(shortened_clue("Breakfast"), "BREAKFAST");
}

}  // namespace
}  // namespace we
