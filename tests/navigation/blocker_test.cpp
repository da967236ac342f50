/*
 * Two routines on two screens hold one cover up, and it comes down when the second hold ends.
 */
#include "context/blocker.h"

#include <gtest/gtest.h>

#include "engine/routine_scope.h"
#include "engine/stage.h"

namespace we {
namespace {

routine block_for_long(blocker& cover) {
    // The hold lives in the suspended routine. Hiding the screen ends that routine and releases
    // it, long before the delay is over.
    const auto blocked = cover.raise();
    co_await delay(60s);
}

TEST(blocker, comes_down_when_the_screen_that_raised_it_last_is_hidden) {
    stage scene;
    blocker cover{scene.root().add_child("cover").hide()};
    const node first = scene.root().add_child("first");
    const node last = scene.root().add_child("last");
    routine_scope first_routines{first};
    routine_scope last_routines{last};
    first_routines.start(block_for_long(cover));
    last_routines.start(block_for_long(cover));

    first.hide();
    EXPECT_TRUE(cover.raised());
    last.hide();
    EXPECT_FALSE(cover.raised());
}

}  // namespace
}  // namespace we
