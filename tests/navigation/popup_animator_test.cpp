/*
 * Starts the opposite animation while a popup is still moving and checks that the later one wins.
 */
#include "navigation/popup_animator.h"

#include <gtest/gtest.h>

#include "engine/routine_scope.h"
#include "engine/stage.h"

namespace we {
namespace {

struct popup_animator_test : testing::Test {
    void run(seconds duration) {
        constexpr seconds frame = 0.01s;
        // Starting at half a frame keeps rounding from adding or losing one: 0.1 s gives ten
        // frames.
        for (seconds passed = frame / 2; passed < duration; passed += frame) scene.update(frame);
    }

    stage scene;
    node popup = scene.root().add_child("popup").hide();
    popup_animator animator{scene.tweens()};
    routine_scope routines{scene.root()};
};

TEST_F(popup_animator_test, a_popup_reopened_while_it_closes_stays_open) {
    for (const seconds head_start : {0.1s, 0.4s}) {
        routines.start(animator.pop_out(popup.show()));
        run(head_start);
        routines.start(animator.pop_in(popup));
        // Long enough for the earlier closing to have hidden the popup if it were still running.
        run(0.6s);
        EXPECT_TRUE(popup.visible());
        EXPECT_EQ(popup.scale(), vec2{1});
    }
}

TEST_F(popup_animator_test, a_popup_closed_while_it_opens_goes_away) {
    routines.start(animator.pop_in(popup));
    run(0.1s);
    routines.start(animator.pop_out(popup));
    run(0.45s);
    // Closing takes between 0.45 and 0.55 s from its own start.
    EXPECT_TRUE(popup.visible());
    run(0.1s);
    EXPECT_FALSE(popup.visible());
}

}  // namespace
}  // namespace we
