#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "engine/stage.h"
#include "platform/folder_lock.h"
#include "platform/window.h"
#include "platform/window_summons.h"
#include "support/deadline.h"
#include "support/environment.h"
#include "support/folders.h"

namespace we {
namespace {

using wall_clock = std::chrono::steady_clock;

// A game at rest waits for events without a limit: another thread must be able to end that wait. The window's own
// events of its opening would end it too, so they pass first; the wait is then the window's own longest, which is
// far longer than a wake takes on any machine, and which a wake that does nothing would let run out.
TEST(window, a_wait_without_a_limit_ends_when_another_thread_wakes_it) {
    const test::virtual_display display;
    const picture_table pictures(test::shipped_assets());
    window shown(pictures);
    stage scene;
    shown.present(scene);
    constexpr seconds quiet = 0.5s;
    for (int tries = 0;; ++tries) {
        ASSERT_LT(tries, 100) << "the window's own events never stopped coming";
        const auto start = wall_clock::now();
        shown.wait_for_event(quiet);
        if (wall_clock::now() - start >= quiet) break;
        ASSERT_TRUE(shown.handle_events(scene, 0s));
    }

    const auto start = wall_clock::now();
    std::jthread waker([&shown] { shown.wake(); });
    {
        // Where the screen saver is allowed, the window's wait has no limit of its own.
        const test::deadline limit("the other thread's wake to end the wait");
        shown.wait_for_event(std::nullopt);
    }
    EXPECT_LT(wall_clock::now() - start, 10s) << "the wait went on after the other thread's wake";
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
        ASSERT_EQ(woken.get_future().wait_for(test::generous_wait), std::future_status::ready)
            << "the watch's wake for the second start";
        EXPECT_TRUE(listener.summoned());
        EXPECT_FALSE(listener.summoned()) << "each start is heard once";
    }
    EXPECT_EQ(wakes, 1);
}

// The name stands for the folder's path, so it keeps a second game out whatever became of the folder.
TEST(summons_listener, counts_its_folder_in_use_while_another_listens_for_it_whatever_became_of_the_folder) {
    const test::temporary_folder folder;
    const auto data = folder.path() / "data";
    std::filesystem::create_directory(data);
    {
        const summons_listener first(data);
        const std::pair<const char*, std::function<void()>> changes[] = {
            {"kept", [] {}},
            {"deleted", [&] { std::filesystem::remove(data); }},
            {"replaced by a file", [&] { folder.write(data, ""); }},
        };
        for (const auto& [became, change] : changes) {
            SCOPED_TRACE(became);
            change();
            EXPECT_THROW(summons_listener{data}, data_folder_in_use);
        }
    }
    EXPECT_NO_THROW(summons_listener{data}) << "once the game that held it is gone";
}

}  // namespace
}  // namespace we
