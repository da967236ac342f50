/*
 * Checks when components, routines, handlers and nodes begin and end, and what becomes of work
 * whose owner is hidden or destroyed. Small recorders and routines write into the fixture's
 * `events`, and the tests compare that list with the exact order expected. Nothing moves until a
 * test runs frames, so whatever happens before that is the immediate effect of a call.
 */
#include "engine_fixture.h"
#include "support/faults.h"

namespace we {
namespace {

using testing::ElementsAre;
using lifetime = engine_fixture;
using event_list = std::vector<std::string>;

struct recorder : component {
    recorder(node object, event_list& list) : component(object), events(list) {}
    void note(const char* what) { events.push_back(object().name() + " " + what); }
    void on_create() override { note("create"); }
    void on_start() override { note("start"); }
    void on_show() override { note("show"); }
    void on_hide() override { note("hide"); }
    event_list& events;
};

// Shows by its destructor when the locals of an ended routine are released.
struct farewell {
    ~farewell() { events->push_back("locals destroyed"); }
    event_list* events;
};

// `what` is taken by value, because the routine outlives the call that made it and its caller's
// text may be gone by then.
routine note_after(seconds wait, event_list* events, std::string what) {
    co_await delay(wait);
    events->push_back(what);
}

// The lines after `hide` still run; the routine ends at its next wait, even one of no length.
routine hide_own_owner(node owner, event_list* events) {
    const farewell guard{events};
    co_await note_after(0.1s, events, "inner done");
    owner.hide();
    events->push_back("step completed");
    co_await note_after(0s, events, "never");
}

routine tick_for_ever(node object) {
    while (true) co_await tweens_of(object).punch_rotation(object, 10, 0.5s);
}

}  // namespace

// `b` is hidden at first, yet it is created and started; it just hears no "show".
TEST_F(lifetime, components_are_created_before_any_start_and_hear_only_of_changes) {
    const node a = root.add_child("a");
    const node b = a.add_child("b").hide();
    recorder first(a, events);
    recorder second(b, events);
    scene.begin();
    EXPECT_THAT(events, ElementsAre("a create", "b create", "a show", "a start", "b start"));

    events.clear();
    b.show().show();
    // Hiding `a` takes `b` out of sight too, so both hear it. While `a` is hidden, hiding and
    // showing `b` changes nothing visible, and since its component is then disabled, the last
    // "show" reaches `a` alone.
    a.hide();
    b.hide().show();
    second.set_enabled(false);
    a.show();
    EXPECT_THAT(events, ElementsAre("b show", "a hide", "b hide", "a show"));
}

TEST_F(lifetime, a_routine_that_hides_its_owner_completes_its_step_and_then_ends) {
    const node owner = root.add_child("owner");
    routine_scope scope(owner);
    scope.start(hide_own_owner(owner, &events));
    // Five frames are 0.083 s, just short of the 0.1 s wait; the sixth completes it.
    run_frames(5);
    EXPECT_TRUE(events.empty());
    run_frames(1);
    // Showing the owner again must not revive the routine.
    owner.show();
    run_frames(5);
    EXPECT_THAT(events, ElementsAre("inner done", "step completed", "locals destroyed"));
    EXPECT_FALSE(scene.busy());
}

TEST_F(lifetime, routines_end_with_a_hidden_parent_a_destroyed_owner_or_their_scope) {
    const node parent = root.add_child("parent");
    const node doomed = root.add_child("doomed");
    routine_scope below_hidden(parent.add_child("child"));
    routine_scope of_destroyed(doomed);
    below_hidden.start(note_after(0s, &events, "hidden"));
    of_destroyed.start(note_after(0s, &events, "destroyed"));
    // This scope is a temporary and ends with the statement, taking its routine with it.
    routine_scope(root).start(note_after(0s, &events, "scope gone"));
    // Being hidden for a moment is enough to end the routine, even with no frame in between.
    parent.hide().show();
    doomed.destroy();
    run_frames(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(lifetime, ambient_routines_and_their_tweens_leave_the_stage_idle) {
    routine_scope scope(root);
    scope.start_ambient(tick_for_ever(root));
    // 40 frames are 0.67 s, so the first rotation of 0.5 s is over and the second is under way.
    run_frames(40);
    EXPECT_FALSE(scene.busy());
    scope.start(note_after(1s, &events, "done"));
    EXPECT_TRUE(scene.busy());
}

// Starts `work` as an ordinary routine from within an ambient one; being ambient must not pass on
// to it.
routine hand_over(routine_scope* scope, routine work) {
    scope->start(std::move(work));
    co_return;
}

TEST_F(lifetime, what_an_ambient_routine_sets_off_is_waited_for) {
    routine_scope scope(root);
    scope.start_ambient(hand_over(&scope, note_after(1s, &events, "done")));
    EXPECT_TRUE(scene.busy());
}

// `find_child` may come back empty in silence, whereas `child` reports the whole path asked for.
// Asking an empty node adds no further report, so one missing child gives one line.
TEST_F(lifetime, a_child_that_is_not_there_is_a_fault_unless_it_may_be_absent) {
    const node panel = root.add_child("popup").add_child("panel");
    const test::expected_faults faults;
    EXPECT_EQ(root.child("popup/panel"), panel);
    EXPECT_FALSE(root.find_child("popup/message"));
    EXPECT_TRUE(faults.lines.empty());
    EXPECT_FALSE(root.child("popup/message/Text"));
    EXPECT_FALSE(node{}.child("message"));
    EXPECT_THAT(faults.lines, ElementsAre(testing::HasSubstr("has no \"popup/message/Text\"")));
}

TEST_F(lifetime, a_handler_may_clear_and_refill_its_own_container) {
    const node row = root.add_child("row");
    const node button = row.add_child("button");
    // A hundred letters are too many for a string's inner buffer, so the captured word lies on the
    // heap. If clearing the row freed the running handler, its use two lines later would read
    // freed memory.
    button.on_tap([this, row, button, word = std::string(100, 'x')] {
        row.destroy_children();
        row.add_child("button");
        events.push_back(word + button.name());
    });
    tweens.scale(button, 2, 1s);
    tap({0, 0});
    run_frames(2);
    // Meets the new button, which has no handler, so the list keeps its single entry. That entry
    // ends in nothing, as the name of a destroyed node is empty.
    tap({0, 0});
    EXPECT_THAT(events, ElementsAre(std::string(100, 'x')));
    EXPECT_FALSE(button);
    EXPECT_FALSE(button.set_text("ignored").child("any"));
    // The one-second tween has gone with its node; otherwise the stage would still be busy.
    EXPECT_FALSE(scene.busy());
}

// The copy becomes the last child and takes over position and hiding, but its text can change
// without touching the original.
TEST_F(lifetime, copies_are_deep_and_carry_no_handlers) {
    const node original = root.add_child("sample").set_local_position({5, 6}).on_tap([] {}).hide();
    original.add_child("Text").set_text("SUN");
    const node copy = original.copy_to(original.parent());
    copy.child("Text").set_text("FLOWER");
    EXPECT_EQ(root.children().back(), copy);
    EXPECT_EQ(root.child("sample/Text").text(), "SUN");
    EXPECT_EQ(copy.local_position(), vec2(5, 6));
    EXPECT_FALSE(copy.visible() || copy.tappable());
}

}  // namespace we
