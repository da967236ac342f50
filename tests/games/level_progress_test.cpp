/*
 * Follows a level of several equations that draw on one pool of parts. Solving a row or keeping a
 * hint changes the shared progress, and a board made for an equation afterwards shows which parts
 * are spent. The last test sends the same progress through a store and back.
 */
#include "games/multiple/level_progress.h"

#include <gmock/gmock.h>

#include "games/rows.h"
#include "services/keys.h"

namespace we {
namespace {

using enum part_use;
using testing::ElementsAre;

std::vector<part_use> uses(const part_board& board) {
    std::vector<part_use> all;
    for (int part = 0; part < board.part_count(); ++part) all.push_back(board.use_of(part));
    return all;
}

// The board is a local copy, so its hint reaches the progress only through keep_hints.
void hint(level_progress& progress, int equation) {
    auto board = progress.board_for(equation);
    board.hint_next_slot();
    progress.keep_hints(equation, board);
}

TEST(level_progress, each_row_spends_one_of_two_equal_parts_and_a_solved_row_cannot_be_solved_again) {
    level_progress progress(level_of({"SUN SET", "SUN NY"}, "SUN SUN SET SET NY"));
    progress.solve(row_of("SUN SET"));

    auto board = progress.board_for(1);
    EXPECT_THAT(uses(board), ElementsAre(answered, free, answered, free, free));
    EXPECT_THAT(board.wrong_parts(), ElementsAre());
    board.place(1, 0);
    // SUN SET is spelled again from the second SUN and the second SET, but that equation is
    // already solved.
    board.place(3, 1);
    EXPECT_FALSE(board.solved());
}

TEST(level_progress, a_hinted_row_that_is_solved_as_another_equation_leaves_its_own_winnable) {
    level_progress progress(level_of({"SUN SET", "SUN NY"}, "SUN SUN SET NY"));
    hint(progress, 0);
    progress.solve(row_of("SUN NY"));

    const auto board = progress.board_for(0);
    // The hint holds SUN 0 for the first row, so SUN NY must spend SUN 1. SET stays free and SUN
    // SET can still be finished.
    EXPECT_THAT(uses(board), ElementsAre(hinted, answered, free, answered));
    EXPECT_EQ(board.row(), row_of("SUN _"));
}

TEST(level_progress, a_repeated_equation_is_solved_with_its_twin_from_one_set_of_parts) {
    level_progress progress(level_of({"A B", "C A", "A B"}, "A A B C"));
    ASSERT_TRUE(progress.can_be_solved());
    progress.solve(row_of("A B"));
    EXPECT_THAT(progress.solved_equations(), ElementsAre(0, 2));
    EXPECT_THAT(uses(progress.board_for(1)), ElementsAre(answered, free, answered, free));

    // With no twin, two rows need an A each and only one is offered.
    EXPECT_FALSE(level_progress(level_of({"A B", "C A"}, "A B C")).can_be_solved());
}

TEST(level_progress, the_change_button_offers_only_rows_that_would_look_different) {
    level_progress progress(level_of({"A B", "C D", "E F G", "H I"}, "A B C D E F G H I"));
    // Row 1 has two empty slots just like row 0, so it is passed over for the three slots of row
    // 2.
    EXPECT_EQ(progress.get_another_equation_number_for_solve(0), 2);
    EXPECT_EQ(progress.get_another_equation_number_for_solve(2), 3);
    progress.solve(row_of("E F G"));
    EXPECT_EQ(progress.get_another_equation_number_for_solve(0), std::nullopt);
    hint(progress, 1);
    // The hint turned row 1 into "C _", which now differs from the two empty slots of row 3. The
    // search wraps round and passes row 0, which looks the same.
    EXPECT_EQ(progress.get_another_equation_number_for_solve(3), 1);
    EXPECT_EQ(progress.get_another_equation_number_for_solve(1), 3);
}

TEST(level_progress, a_level_resumes_until_it_is_finished_and_arrays_of_another_length_count_for_nothing) {
    memory_store store;
    const level_state_keys keys(store, "level!");
    const auto level = level_of({"A B", "C D", "E F"}, "A B C D E F");
    // Builds a new progress each time, so what it shows comes from the store alone.
    const auto reopened = [&] {
        level_progress progress(level);
        progress.load_disabled_parts_in_down_and_up(keys);
        return progress;
    };

    auto progress = reopened();
    hint(progress, 2);
    progress.solve(row_of("A B"));
    progress.save_disabled_parts_in_down_and_up(keys, 2);
    progress.save_solved_equations(keys);
    EXPECT_THAT(uses(reopened().board_for(1)), ElementsAre(answered, answered, free, free, hinted, free));
    EXPECT_EQ(reopened().board_for(2).row(), row_of("E _"));

    // Three values match neither the two slots nor the six parts, so the hint on E is dropped,
    // while the solved A B stays.
    keys.answered_equation_parts_hinted(3).set({true, true, true});
    EXPECT_THAT(uses(reopened().board_for(2)), ElementsAre(answered, answered, free, free, free, free));

    // Puts a valid hint back, so that forget has both a hint and a solved row to erase.
    progress.save_disabled_parts_in_down_and_up(keys, 2);
    progress.forget(keys);
    EXPECT_THAT(uses(reopened().board_for(0)), testing::Each(free));
}

}  // namespace
}  // namespace we
