#include "platform/end_signals.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <future>

namespace we {
namespace {

using namespace std::chrono_literals;

constexpr int end_signals_sent[] = {SIGTERM, SIGINT, SIGHUP};

/// Counts the calls of a watch's `end`, and lets a test wait for the first.
struct ends_heard {
    void operator()() {
        if (count++ == 0) first.set_value();
    }
    void await_first() {
        ASSERT_EQ(first.get_future().wait_for(60s), std::future_status::ready) << "the watch was not told of the end";
    }

    std::atomic<int> count = 0;
    std::promise<void> first;
};

void (*handler_of(int signal))(int) {
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

extern "C" void a_handler_of_its_own(int) {}

// Each asks for the end once and wakes the watch once, however many follow: none ends the process at once.
TEST(end_signals, each_asks_for_the_end_and_wakes_the_watch_once_however_many_follow) {
    for (const int first : end_signals_sent) {
        SCOPED_TRACE(strsignal(first));
        const end_signals signals;
        ends_heard heard;
        {
            const end_signal_watch watch(signals, [&] { heard(); });
            EXPECT_FALSE(signals.asked());
            std::raise(first);
            EXPECT_TRUE(signals.asked());
            heard.await_first();
            for (const int more : end_signals_sent) std::raise(more);
        }  // a stopped watch has heard all that came before
        EXPECT_EQ(heard.count, 1);
    }
}

// As when the game, told of the end, fails on its way out and shows why in a window with a watch of its own.
TEST(end_signals, one_that_came_before_the_watch_started_is_told_to_it_even_if_an_earlier_watch_heard_it) {
    const end_signals signals;
    std::raise(SIGTERM);
    for (const char* watch_told : {"the first", "a later one"}) {
        SCOPED_TRACE(watch_told);
        ends_heard heard;
        {
            const end_signal_watch watch(signals, [&] { heard(); });
            heard.await_first();
        }
        EXPECT_EQ(heard.count, 1);
    }
}

// What the one who started the game chose, an ignored signal or a handler, holds outside the signals' life.
TEST(end_signals, leave_an_ignored_signal_ignored_and_give_a_handler_back_when_none_came) {
    for (const int each : end_signals_sent) {
        SCOPED_TRACE(strsignal(each));
        std::signal(each, SIG_IGN);
        {
            const end_signals signals;
            std::raise(each);
            EXPECT_FALSE(signals.asked());
        }
        std::signal(each, a_handler_of_its_own);
        { const end_signals signals; }
        EXPECT_EQ(handler_of(each), a_handler_of_its_own);
        std::signal(each, SIG_DFL);
    }
}

}  // namespace
}  // namespace we
