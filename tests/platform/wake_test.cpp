#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <optional>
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

// A game at rest waits for events without a limit: another thread must be able to end that wait, every time. Events
// already on their way would end it too (the window's own, of its opening, or what a wake leaves behind), so they
// pass first. The first wait is the window's own longest, the later ones twice as long as a wake may take, which is
// far longer than it takes on any machine.
TEST(window, a_wait_ends_each_time_that_another_thread_wakes_it) {
    const test::virtual_display display;
    const picture_table pictures(test::shipped_assets());
    window shown(pictures);
    stage scene;
    shown.present(scene);
    const auto let_events_pass = [&] {
        constexpr seconds quiet = 0.5s;
        for (int tries = 0;; ++tries) {
            ASSERT_LT(tries, 100) << "the window's events never stopped coming";
            const auto start = wall_clock::now();
            shown.wait_for_event(quiet);
            if (wall_clock::now() - start >= quiet) return;
            ASSERT_TRUE(shown.handle_events(scene, 0s));
        }
    };

    constexpr auto answered_within = 5s;
    for (const int wake : {1, 2, 3}) {
        let_events_pass();
        const auto start = wall_clock::now();
        std::jthread waker([&shown] { shown.wake(); });
        {
            // Where the screen saver is allowed, the window's wait has no limit of its own.
            const test::deadline limit("the other thread's wake to end the wait");
            shown.wait_for_event(wake == 1 ? std::nullopt : std::optional<seconds>(2 * answered_within));
        }
        ASSERT_LT(wall_clock::now() - start, answered_within) << "the wait went on after wake " << wake;
    }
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
