#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "platform/window.h"
#include "platform/window_summons.h"
#include "support/environment.h"
#include "support/folders.h"

namespace we {
namespace {

// A game at rest waits for events without a limit: another thread must be able to end that wait.
TEST(window, a_wait_without_a_limit_ends_when_another_thread_wakes_it) {
    const test::virtual_display display;
    const picture_table pictures(test::shipped_assets());
    window shown(pictures);
    std::jthread waker([&shown] { shown.wake(); });
    shown.wait_for_event(std::nullopt);
}

// The game that holds the folder answers a second start and wakes, though its main thread never looks.
TEST(summons_watch, answers_a_second_start_and_wakes_the_game_once_for_it) {
    const test::temporary_folder folder;
    summons_listener listener(folder.path());
    std::promise<void> woken;
    std::atomic<int> wakes = 0;
    {
        const summons_watch watch(listener, [&] {
            if (wakes++ == 0) woken.set_value();
        });
        ASSERT_TRUE(summon_running_game(folder.path()));
        woken.get_future().wait();
        EXPECT_TRUE(listener.summoned());
        EXPECT_FALSE(listener.summoned()) << "each start is heard once";
    }
    EXPECT_EQ(wakes, 1);
}

}  // namespace
}  // namespace we
