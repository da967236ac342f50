#include "engine_fixture.h"

namespace we {
namespace {

using waking = engine_fixture;

routine note_after(pause wait, std::vector<std::string>* events, std::string what) {
    co_await wait;
    events->push_back(std::move(what));
}

routine note_when(const bool* flag, std::vector<std::string>* events) {
    co_await until{[flag] { return *flag; }};
    events->push_back("flag seen");
}

/// A timer of its own, as a game screen's ticker has.
struct ticker : component {
    using component::component;
    std::optional<seconds> due_in() const override { return left; }
    std::optional<seconds> left;
};

}  // namespace

// What a game at rest sleeps until: each kind of waiter names its own moment, and nothing else wakes it.
TEST_F(waking, each_kind_of_waiter_is_due_at_its_own_moment) {
    const node object = root.add_child("object");
    ticker timer(object);
    scene.begin();
    scene.draw();
    EXPECT_EQ(scene.due_in(), std::nullopt) << "nothing waits";

    routine_scope scope(root);
    scope.start(note_after(delay(0.5s), &events, "half a second"));
    run_frames(6);
    ASSERT_TRUE(scene.due_in());
    EXPECT_NEAR(scene.due_in()->count(), 0.4f, 1e-4f) << "a routine waits 0.5 s, 0.1 s of which have gone";

    timer.left = 0.25s;
    EXPECT_EQ(scene.due_in(), 0.25s) << "a component's timer comes first";
    object.hide();
    EXPECT_EQ(scene.due_in(), 0s) << "hiding is a change to draw";
    scene.draw();
    EXPECT_NEAR(scene.due_in()->count(), 0.4f, 1e-4f) << "a hidden component's timer does not count";
    object.show();
    scene.draw();

    bool flag = false;
    scope.start(note_when(&flag, &events));
    EXPECT_EQ(scene.due_in(), 0.25s) << "a condition that does not hold asks for no frame";
    flag = true;
    EXPECT_EQ(scene.due_in(), 0s) << "one that holds is due at once";
    run_frames(1);
    EXPECT_THAT(events, testing::ElementsAre("flag seen"));

    scope.start(note_after(next_frame(), &events, "next frame"));
    EXPECT_EQ(scene.due_in(), 0s);
    run_frames(1);

    timer.left.reset();
    tweens.fade(object, 0.5f, 1s);
    EXPECT_EQ(scene.due_in(), 0s) << "a running tween";
    run_frames(60);
    scene.draw();
    EXPECT_EQ(scene.due_in(), std::nullopt) << "the tween and every routine have ended";
    EXPECT_THAT(events, testing::ElementsAre("flag seen", "next frame", "half a second"));
}

// The window's loop sleeps for the time named and then runs one frame of that length: the waiter must go on in it.
TEST_F(waking, one_frame_as_long_as_the_time_named_runs_what_was_due) {
    routine_scope scope(root);
    scene.begin();
    scope.start(note_after(delay(0.5s), &events, "first"));
    scope.start(note_after(delay(2.25s), &events, "second"));
    for (int wake = 0; wake < 2; ++wake) {
        scene.draw();
        const auto due = scene.due_in();
        ASSERT_TRUE(due);
        scene.update(*due);
        EXPECT_EQ(events.size(), wake + 1) << "woken after " << due->count() << " s";
    }
    scene.draw();
    EXPECT_EQ(scene.due_in(), std::nullopt);
    EXPECT_THAT(events, testing::ElementsAre("first", "second"));
}

}  // namespace we
