/*
 * Checks where nodes are placed and drawn, how tweens change them over time, and which node a tap
 * or a drag reaches. The three names for the fixture just group the tests. Expected positions are
 * worked out by hand from sizes, anchors and scales, and times are counted in frames, 60 to the
 * second. Layouts, tweens and coasting take effect as frames run, so the tests run some before
 * they look.
 */
#include "engine/routine_scope.h"
#include "engine_fixture.h"

namespace we {

using placement = engine_fixture;
using tweening = engine_fixture;
using tapping = engine_fixture;

// The panel's right edge lies 200 from its middle, which the scale of -2 turns into 100 - 400 =
// -300. The corner is 100 wide and hangs inward from there, so it reaches to -100. Back again,
// world 0 is (0 - 100) / -2 = 50.
TEST_F(placement, anchors_pivots_and_mirrored_parents_compose) {
    const node panel = root.add_child("panel").set_size({400, 200}).set_local_position({100, 0}).set_scale({-2, 1});
    const node corner = panel.add_child("corner").set_anchor({1, 1}).set_pivot({1, 1});
    EXPECT_EQ(corner.world_rect(), (rect{{-300, 0}, {-100, 100}}));
    EXPECT_EQ(corner.set_world_position({0, 0}).local_position(), vec2(50, 0));
    EXPECT_EQ(panel.add_child("inset").fill_parent({10, 20}).size(), vec2(380, 160));

    // A scale of zero cannot be undone to find a local place, so the position stays as it was.
    panel.set_scale(0);
    EXPECT_EQ(corner.set_world_position({7, 7}).local_position(), vec2(50, 0));
}

TEST_F(placement, layouts_follow_their_children_until_switched_off) {
    const node row = root.add_child("row").set_layout(horizontal_layout{.spacing = 20});
    const node first = row.add_child("first");
    const node second = row.add_child("second").set_size({50, 50});
    run_frames(1);
    // The children take 100 + 20 + 50 = 170 and start at -85, which puts their middles at -35 and
    // 60.
    EXPECT_EQ(first.local_position(), vec2(-35, 0));
    EXPECT_EQ(second.local_position(), vec2(60, 0));
    row.set_layout_right_to_left(true);
    run_frames(1);
    EXPECT_EQ(first.local_position(), vec2(35, 0));
    EXPECT_EQ(second.local_position(), vec2(-60, 0));
    // Puts the children back, so that the check after the third child compares with the first
    // layout.
    row.set_layout_right_to_left(false);
    run_frames(1);

    row.enable_layout(false).add_child("third");
    run_frames(1);
    EXPECT_EQ(first.local_position(), vec2(-35, 0));

    // Setting a layout also ends the switched-off state. Two columns and two rows of 10 by 20 fill
    // 20 by 40 around the middle: the first cell is at the upper right, and the third, alone in
    // its row, is centred.
    row.set_layout(grid_layout{.cell = {10, 20}, .columns = 2, .right_to_left = true, .center_last_row = true});
    run_frames(1);
    EXPECT_EQ(first.world_rect(), (rect{{0, 0}, {10, 20}}));
    EXPECT_EQ(row.child("third").local_position(), vec2(0, -10));
}

TEST_F(placement, what_lies_under_an_opaque_screen_is_not_drawn) {
    root.add_child("title").set_text("SUN");
    // Each change leaves a gap or lets the title shine through: less opacity, a fill that fades,
    // round corners, a shift by one unit, a slight turn.
    const std::function<void(node)> ways_to_see_past[] = {
        [](node screen) { screen.set_opacity(0.9f); },
        [](node screen) { screen.set_box({.fill = rgb(0xFFFFFF), .bottom_fill = rgb(0xFFFFFF, 0.5f)}); },
        [](node screen) { screen.set_box({.fill = rgb(0xFFFFFF), .radius = 20}); },
        [](node screen) {
            screen.set_local_position({1, 0});
        },
        [](node screen) { screen.set_rotation(5); },
    };
    for (const auto& open_up : ways_to_see_past) {
        const node screen = root.add_child("splash").fill_parent().set_box({.fill = rgb(0xFFFFFF)});
        EXPECT_EQ(scene.draw().size(), 1u);
        open_up(screen);
        EXPECT_EQ(scene.draw().size(), 2u);
        screen.destroy();
    }
}

// Of the four nodes one is drawn: the others are hidden, shrunk to nothing or off the stage.
// Writing equal values, or changing what is hidden, must leave the stage content with its last
// drawing.
TEST_F(placement, only_a_visible_change_asks_for_a_new_frame) {
    const node title = root.add_child("title").set_text("SUN");
    const node hidden = root.add_child("hidden").hide();
    root.add_child("collapsed").set_text("x").set_scale(0);
    root.add_child("far away").set_text("x").set_local_position({5000, 0});
    EXPECT_EQ(scene.draw().size(), 1u);
    title.set_text("SUN").set_opacity(1);
    hidden.set_text("unseen");
    run_frames(3);
    EXPECT_FALSE(scene.needs_drawing());
    title.set_text("MOON");
    EXPECT_TRUE(scene.needs_drawing());
}

TEST_F(tweening, ends_on_target_and_the_newest_write_wins) {
    const node object = root.add_child("object").set_rotation(350);
    tweens.move(object, {100, 100}, 1s);
    // Takes over x from the move before it, which goes on with y alone; hence the end at (-33.3,
    // 100).
    tweens.move_x(object, -33.3f, 0.25s);
    tweens.fade(object, 0, 1s);
    tweens.scale(object, 3, 0s);
    tweens.rotate(object, 10, 1s);
    tweens.punch_position(object, {50, 0}, 0.3s);
    EXPECT_EQ(object.scale(), vec2(3));
    run_frames(10);
    // The turn from 350 to 10 goes the short way through 0, not back through 180.
    EXPECT_LT(std::abs(object.rotation()), 10);
    // A direct write ends the fade, so 0.5 stays, while the other tweens reach their ends even on
    // a hidden node.
    object.set_opacity(0.5f).hide();
    run_frames(50);
    EXPECT_EQ(object.world_position(), vec2(-33.3f, 100));
    EXPECT_EQ(object.opacity(), 0.5f);
    EXPECT_FALSE(scene.busy());
    object.show().set_text("x");
    EXPECT_EQ(object.world_position(), scene.draw().at(0).to_world.origin);
}

/// A screen that slides in as another leaves, and then swells, each step begun by the routine.
routine slide_then_swell(tweener* tweens, node screen) {
    co_await delay(0.5s);
    screen.set_local_position({1125, 0});
    co_await tweens->move_local_x(screen, 0, 0.4s);
    co_await tweens->scale(screen, 2, 0.4s);
}

TEST_F(tweening, what_a_frame_starts_has_moved_in_that_frame_and_no_step_holds_a_frame) {
    const node screen = root.add_child("screen");
    routine_scope scope(root);
    scope.start(slide_then_swell(&tweens, screen));
    // The wait of 0.5 s ends in the 30th frame, which places the screen and also moves it a first
    // step.
    run_frames(30);
    EXPECT_LT(screen.local_position().x, 1125) << "the frame that placed it shows it parked";
    // The slide takes 0.4 s, or 24 frames, and the 30th was its first. It is thus over before
    // these 24 are, and the swelling has begun by the last of them.
    run_frames(24);
    EXPECT_EQ(screen.local_position().x, 0);
    EXPECT_GT(screen.scale().x, 1) << "it rests a frame before it swells";
    run_frames(24);
    EXPECT_EQ(screen.scale(), vec2(2));
}

// Both nodes lie at the middle, `upper` on top. Unseen and mirrored it still takes taps; not
// interactable, it swallows them; not blocking, it lets them through to `lower`. At scale zero it
// has no area to hit, so blocking no longer matters.
TEST_F(tapping, opacity_interactivity_and_blocking_are_three_things) {
    int lower_taps = 0;
    int upper_taps = 0;
    root.add_child("lower").on_tap([&] { ++lower_taps; });
    const node group = root.add_child("group");
    group.add_child("upper").on_tap([&] { ++upper_taps; });
    const auto tapped = [&] {
        tap({0, 0});
        return std::pair(lower_taps, upper_taps);
    };
    group.set_opacity(0).set_scale({-1, 1});
    EXPECT_EQ(tapped(), std::pair(0, 1));
    group.set_interactable(false);
    EXPECT_EQ(tapped(), std::pair(0, 1));
    group.set_blocks_taps(false);
    EXPECT_EQ(tapped(), std::pair(1, 1));
    group.set_blocks_taps(true).set_scale(0);
    EXPECT_EQ(tapped(), std::pair(2, 1));
}

TEST_F(tapping, a_dragged_list_takes_no_tap_coasts_and_stops_at_its_end) {
    const node content = root.add_child("list").set_size({400, 400}).make_scroll_list("content").set_size({400, 1000});
    content.add_child("item").fill_parent().on_tap([&] { events.push_back("tap"); });
    // Lies below the list, which reaches from -200 to 200, so the item that sticks out there takes
    // no tap.
    tap({0, -300});
    scene.input().press({0, -150});
    for (float y = -100; y <= 100; y += 50) {
        scene.input().move({0, y});
        // A frame between the moves gives the drag a speed, from which the list coasts on after
        // the release.
        run_frames(1);
    }
    scene.input().release({0, 100});
    EXPECT_EQ(content.anchored_position().y, 250);
    run_frames(120);
    // The content is 1000 high in a window of 400, so it can scroll by 600.
    EXPECT_EQ(content.anchored_position().y, 600);
    EXPECT_TRUE(events.empty());
    tap({0, 0});
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace we
