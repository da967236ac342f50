/*
 * Checks a three-column grid that makes items only near its viewport. Each test refills the grid
 * through the fixture, moves it by scrolling or running frames, then compares the item numbers its
 * callbacks recorded with the nodes present.
 */
#include "widgets/lazy_grid.h"

#include "../engine/engine_fixture.h"

namespace we {
namespace {

struct lazy_grid_test : engine_fixture {
    lazy_grid_test() { scene.begin(); }

    static node scroll_list(node parent) {
        const node list = parent.add_child("list").set_size({1125, 1000});
        list.make_scroll_list("content");
        return list;
    }
    void fill_with(int count, bool right_to_left = false) {
        // Cleared before the reset so that made holds only numbers from the new fill.
        made.clear();
        grid.reset({count, right_to_left, [this](node, int number) { made.push_back(number); },
                    [this](int number) { tapped = number; }});
    }

    lazy_grid grid{scroll_list(root), root.add_child("template").set_outline({.line = {}, .width = 8}).hide()};
    std::vector<int> made;
    int tapped = 0;
};

TEST_F(lazy_grid_test, a_long_list_makes_only_the_rows_near_its_viewport) {
    fill_with(5000);
    grid.scroll_to(40);
    // Item 40 is in row 14 (items 40 to 42); one row earlier starts at 37, and six rows of three
    // end at 54.
    EXPECT_EQ(made.front(), 37);
    EXPECT_EQ(made.back(), 54);

    grid.content().set_anchored_position({0, grid.content().anchored_position().y + lazy_grid::pitch});
    run_frames(3);
    // One pitch further makes three more items, 18 + 3 = 21, while the child count stays at 18
    // because the row left behind goes.
    EXPECT_EQ(made.size(), 21U);
    EXPECT_EQ(grid.content().child_count(), 18);

    grid.scroll_to(5000);
    tap(grid.item(5000).world_position());
    EXPECT_EQ(tapped, 5000);
    EXPECT_FALSE(grid.item(5001));
}

TEST_F(lazy_grid_test, rows_are_mirrored_for_right_to_left) {
    for (const bool right_to_left : {false, true}) {
        fill_with(7, right_to_left);
        run_frames(1);
        const float first_column = right_to_left ? 350 : -350;
        // Seven items take three rows, so the second row, items 4 to 6, is centred at half of
        // 1100.
        EXPECT_EQ(grid.item(4).anchored_position(), vec2(first_column, -550));
        EXPECT_EQ(grid.item(6).anchored_position(), vec2(-first_column, -550));
        EXPECT_EQ(grid.content().size().y, 1100);
    }
}

TEST_F(lazy_grid_test, the_outline_follows_the_selection_even_to_an_item_not_made_yet) {
    fill_with(90);
    grid.scroll_to(1);
    grid.select(2);
    EXPECT_TRUE(grid.item(2).outlined());
    // Item 80 has no node yet, so the selection must be remembered until scrolling makes it.
    grid.select(80);
    EXPECT_FALSE(grid.item(2).outlined());
    grid.scroll_to(80);
    EXPECT_TRUE(grid.item(80).outlined());
}

TEST_F(lazy_grid_test, an_empty_list_keeps_nothing_of_the_one_before) {
    fill_with(9);
    grid.scroll_to(1);
    fill_with(0);
    grid.scroll_to(0);
    EXPECT_EQ(grid.content().child_count(), 0);
}

}  // namespace
}  // namespace we
