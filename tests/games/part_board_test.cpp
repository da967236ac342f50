/*
 * Plays a board whose offered parts include two equal ones, and checks that each part is tracked
 * by its index and not by its text. Placing, taking back, hinting, removing and restoring all
 * change the same use of a part, which the tests read back together with the row. The hint bar
 * tests check when a button shakes and how long a resting game may sleep before that.
 */
#include "games/common/part_board.h"

#include <gmock/gmock.h>

#include "games/common/hint_bar.h"
#include "games/rows.h"

namespace we {
namespace {

using testing::ElementsAre;

/// BA + NA + NA = a picture, among two wrong parts.
part_board banana() {
    const auto solution = row_of("BA NA NA @banana");
    // By index the pictures are 0 and 1, the two NA are 2 and 4, BA is 3 and TO is 5. The slots
    // run from 0 to 3.
    return {row_of("@pear @banana NA BA NA TO"), solution, {solution}};
}

TEST(part_board, equal_parts_are_placed_and_taken_back_one_by_one) {
    auto board = banana();
    std::vector<int> guided;
    while (const auto part = board.next_right_part()) {
        board.place(*part, *board.first_empty_slot());
        guided.push_back(*part);
    }
    // BA is 3, the two NA are used in the order they are offered, 2 and then 4, and the picture is
    // 1.
    EXPECT_THAT(guided, ElementsAre(3, 2, 4, 1));
    EXPECT_TRUE(board.solved());

    EXPECT_EQ(board.take_back(*board.slot_of(4)), 4);
    EXPECT_EQ(board.row(), row_of("BA NA _ @banana"));
    EXPECT_EQ(board.use_of(2), part_use::placed);
}

TEST(part_board, only_the_kind_of_a_part_must_fit) {
    const auto board = banana();
    // TO is wrong for slot 0 but is a text like BA, so it may be laid there; a picture may not.
    EXPECT_TRUE(board.is_of_kind_for(5, 0));
    EXPECT_FALSE(board.is_of_kind_for(1, 0));
    EXPECT_TRUE(board.is_of_kind_for(0, 3));
}

TEST(part_board, the_add_hint_frees_a_wrong_part_and_fetches_the_right_one_from_a_later_slot) {
    auto board = banana();
    board.place(5, 0);
    board.place(3, 1);
    // TO leaves slot 0 and BA moves there from slot 1, which falls empty.
    EXPECT_EQ(board.hint_next_slot(), 0);
    EXPECT_EQ(board.row(), row_of("BA _ _ _"));
    EXPECT_EQ(board.use_of(5), part_use::free);
    // A hinted part is fixed in its slot and cannot be taken back.
    EXPECT_EQ(board.take_back(0), std::nullopt);

    EXPECT_EQ(board.hint_next_slot(), 1);
    EXPECT_THAT(board.hinted_parts(), ElementsAre(false, false, true, true, false, false));
    EXPECT_EQ(board.hint_next_slot(), 2);
    EXPECT_EQ(board.hint_next_slot(), 3);
    EXPECT_EQ(board.hint_next_slot(), std::nullopt);
    EXPECT_TRUE(board.solved());
}

TEST(part_board, a_removed_part_leaves_its_slot_and_stays_out) {
    auto board = banana();
    board.place(5, 0);
    EXPECT_THAT(board.wrong_parts(), ElementsAre(0, 5));
    board.remove(5);
    EXPECT_EQ(board.first_empty_slot(), 0);
    // A removed part has the same use as one hinted into a slot, so the use alone does not tell
    // the two apart.
    EXPECT_EQ(board.use_of(5), part_use::hinted);
    EXPECT_THAT(board.wrong_parts(), ElementsAre(0));
}

TEST(part_board, saved_hints_come_back_on_the_same_parts_and_damaged_ones_spend_nothing_needed) {
    const std::vector<bool> slots{true, true, false, false};
    // Part 0 is a removed wrong one, while 3 and 4 fill the two hinted slots. A fresh hint would
    // take NA 2, so the saved index matters.
    const std::vector<bool> parts{true, false, false, true, true, false};
    auto board = banana();
    board.restore_hints(slots, parts);
    EXPECT_EQ(board.hinted_slots(), slots);
    EXPECT_EQ(board.hinted_parts(), parts);

    board = banana();
    board.restore_hints({true}, parts);
    // One value for four slots is ignored. Parts 3 and 4 are then not spent, since the solution
    // needs them, but the wrong part 0 stays removed.
    EXPECT_THAT(board.hinted_parts(), ElementsAre(true, false, false, false, false, false));

    board = banana();
    board.restore_hints(slots, std::vector<bool>(9, true));
    // Nine values for six parts are ignored, and the two hinted slots are filled afresh with parts
    // 3 and 2.
    EXPECT_THAT(board.hinted_parts(), ElementsAre(false, false, true, true, false, false));
}

TEST(hint_bar, shakes_fall_in_a_short_window_of_each_period) {
    for (const float time : {5.1f, 15.1f, 25.1f}) EXPECT_TRUE(shake_is_due(time, 5, 10)) << time;
    // The window opens just after 5, not at it, and has closed by 5.3.
    for (const float time : {0.1f, 5.f, 5.3f, 10.1f}) EXPECT_FALSE(shake_is_due(time, 5, 10)) << time;
    EXPECT_FALSE(shake_is_due(5.1f, 5, 5));
    EXPECT_FALSE(shake_is_due(5.1f, 5, 0));
}

// A game at rest sleeps for the time named: no shake may fall before it, and one comes just after it.
TEST(hint_bar, the_time_to_the_next_shake_is_exact) {
    constexpr float step = 0.001f;
    const std::pair<float, float> rules[] = {{5, 10}, {0, 3}, {2.9f, 3}, {5, 5}, {5, 0}};
    for (const auto& [first, period] : rules) {
        for (int start = 0; start < 70; ++start) {
            const float time = static_cast<float>(start) * 0.37f;
            const auto left = time_to_shake(time, first, period);
            if (!left) {
                // A first shake at or beyond the period, or a period of 0, means that no shake
                // comes at all.
                EXPECT_TRUE(period == 0 || first >= period) << first << " " << period;
                continue;
            }
            // Rounds down, so the quiet steps end before the shake. A start inside a window may
            // give 0, and then no step is checked.
            const auto steps = static_cast<int>(*left / step);
            for (int later = 0; later < steps; ++later) {
                ASSERT_FALSE(shake_is_due(time + static_cast<float>(later) * step, first, period))
                    << first << " " << period << " from " << time;
            }
            EXPECT_TRUE(shake_is_due(time + *left + step, first, period)) << first << " " << period << " " << time;
        }
    }
}

}  // namespace
}  // namespace we
