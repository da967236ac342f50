#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "support/environment.h"
#include "support/folders.h"

namespace we {
namespace {

using wall_clock = std::chrono::steady_clock;

/// How often each of the process's threads has gone to sleep and woken, by thread.
std::map<std::string, long> wake_ups_by_thread(pid_t process) {
    std::map<std::string, long> counts;
    std::error_code ended;
    for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", process), ended)) {
        std::string name;
        std::getline(std::ifstream(thread.path() / "comm"), name);
        std::ifstream status(thread.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("voluntary_ctxt_switches:")) {
                counts[name + " " + thread.path().filename().string()] = std::stol(line.substr(line.find(':') + 1));
            }
        }
    }
    return counts;
}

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
// rest within moments; from then on, no thread of it may wake more than once a second, as one that polls would.
TEST(whole_process, the_idle_menu_without_a_sound_device_wakes_at_most_once_a_second_in_all_its_threads) {
    const test::virtual_display display;
    const test::temporary_folder folder;
    const test::scoped_variable driver("SDL_AUDIODRIVER", "alsa");
    const test::scoped_variable no_card("AUDIODEV", "hw:99");
    const std::string program = (test::build_folder() / "word-equations").string();
    const std::string data = (folder.path() / "data").string();
    const char* words[] = {program.c_str(), "--data-dir", data.c_str(), nullptr};
    pid_t game = 0;
    ASSERT_EQ(posix_spawn(&game, words[0], nullptr, nullptr, const_cast<char**>(words), environ), 0);

    constexpr long watched = 5;  ///< seconds, in which it may wake so many times
    const auto give_up = wall_clock::now() + std::chrono::seconds(60);
    std::vector<std::map<std::string, long>> each_second{wake_ups_by_thread(game)};
    bool rested = false;
    while (!rested && wall_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        each_second.push_back(wake_ups_by_thread(game));
        ASSERT_FALSE(each_second.back().empty()) << "the game has ended";
        if (std::ssize(each_second) <= watched) continue;
        const auto& first = each_second[each_second.size() - 1 - watched];
        rested = total(each_second.back()) - total(first) <= watched;
    }
    EXPECT_TRUE(rested) << "over the last " << watched << " s, by thread: "
                        << woken_threads(each_second[each_second.size() - 1 - watched], each_second.back());
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
}

}  // namespace
}  // namespace we
