#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <map>
#include <string>
#include <thread>

#include "support/environment.h"
#include "support/folders.h"
#include "support/game_process.h"

namespace we {
namespace {

using wall_clock = std::chrono::steady_clock;

long total(const std::map<std::string, long>& counts) {
    long sum = 0;
    for (const auto& [thread, count] : counts) sum += count;
    return sum;
}

/// Each thread's wake-ups between the two counts, for a message.
std::string woken_threads(const std::map<std::string, long>& before, const std::map<std::string, long>& after) {
    std::string listed;
    for (const auto& [thread, count] : after) {
        const auto earlier = before.find(thread);
        listed += fmt::format("{} {}; ", thread, count - (earlier == before.end() ? 0 : earlier->second));
    }
    return listed;
}

// The real program on a machine without a sound device, left alone on the main menu. Its splash ends and it comes to
// rest within moments; from then on, no thread of it may wake more than once a second, as one that polls would. Asleep
// so, it still ends at once when asked to.
TEST(whole_process, the_idle_menu_without_a_sound_device_wakes_at_most_once_a_second_in_all_its_threads) {
    const test::virtual_display display;
    const test::temporary_folder folder;
    const test::scoped_variable driver("SDL_AUDIODRIVER", "alsa");
    const test::scoped_variable no_card("AUDIODEV", "hw:99");
    test::game_process game(folder.path() / "data");

    constexpr long watched = 5;  ///< seconds, in which it may wake so many times
    const auto give_up = wall_clock::now() + std::chrono::seconds(60);
    std::vector<std::map<std::string, long>> each_second{game.wake_ups_by_thread()};
    bool rested = false;
    while (!rested && wall_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        each_second.push_back(game.wake_ups_by_thread());
        ASSERT_FALSE(each_second.back().empty()) << "the game has ended";
        if (std::ssize(each_second) <= watched) continue;
        const auto& first = each_second[each_second.size() - 1 - watched];
        rested = total(each_second.back()) - total(first) <= watched;
    }
    ASSERT_TRUE(rested) << "over the last " << watched << " s, by thread: "
                        << woken_threads(each_second[each_second.size() - 1 - watched], each_second.back());
    game.signal(SIGTERM);
    const auto status = game.await_end(test::prompt_end);
    ASSERT_TRUE(status) << "the game at rest went on after SIGTERM";
    EXPECT_EQ(test::how_it_ended(*status), "ended with status 0");
}

}  // namespace
}  // namespace we
