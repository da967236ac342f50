/*
 * Lists a process's threads by their names under /proc, and waits for conditions by polling them.
 */
#include "support/threads.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/thread_names.h"

namespace we::test {
namespace {

std::string name_of_thread(const std::filesystem::path& thread) {
    std::string name;
    std::getline(std::ifstream(thread / "comm"), name);
    return name;
}

}  // namespace

std::vector<std::string> foreign_threads(pid_t process) {
    const auto task = std::filesystem::path("/proc") / std::to_string(process) / "task";
    const auto main_name = name_of_thread(task / std::to_string(process));
    // One that a library starts, unnamed, on a thread of the game's that has a name carries that name: the count
    // finds it.
    std::vector<std::string> own(thread_names::all.begin(), thread_names::all.end());
    std::vector<std::string> foreign;
    std::error_code ended;
    // A directory that cannot be opened sets the error code instead of throwing, and the loop then
    // visits nothing.
    for (const auto& thread : std::filesystem::directory_iterator(task, ended)) {
        const auto name = name_of_thread(thread.path());
        // On Linux a new thread inherits its creator's name, so one started unnamed by the main
        // thread is passed over here.
        if (name == main_name) continue;
        if (const auto named = std::ranges::find(own, name); named != own.end()) {
            // Each listed name excuses one thread: a second thread of the same name counts as
            // foreign.
            own.erase(named);
        } else {
            foreign.push_back(name);
        }
    }
    return foreign;
}

bool comes_true(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto give_up = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        // The limit is looked at only after a failed ask, so `done` is asked at least once, even
        // with a limit of zero.
        if (std::chrono::steady_clock::now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace we::test
