#include "platform/window_summons.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "base/log.h"
#include "platform/folder_lock.h"
#include "support/folders.h"

namespace we {
namespace {

namespace fs = std::filesystem;

/// A data folder beside a link to it, one that leads there from beside it, a folder inside which `..` leads back,
/// and another folder.
struct places : testing::Test {
    places() {
        fs::create_directory(data);
        fs::create_directory(folder.path() / "sub");
        fs::create_directory(other);
        fs::create_directory_symlink(data, folder.path() / "link");
        fs::create_directory_symlink("sub/../data", folder.path() / "near");
    }

    test::temporary_folder folder;
    const fs::path data = folder.path() / "data";
    const fs::path other = folder.path() / "other";
};

/// The ways to name the data folder: as a shell's completion writes it, by hand, or through a link.
const std::pair<const char*, std::function<fs::path(const fs::path& data)>> spellings[] = {
    {"as it is", [](const fs::path& data) { return data; }},
    {"with a trailing slash", [](const fs::path& data) { return fs::path(data.string() + "/"); }},
    {"with a dot", [](const fs::path& data) { return data / "."; }},
    {"with doubled slashes", [](const fs::path& data) { return fs::path(data.parent_path().string() + "//data//"); }},
    {"through ..", [](const fs::path& data) { return data.parent_path() / "sub/../data"; }},
    {"through a link to it", [](const fs::path& data) { return data.parent_path() / "link"; }},
    {"through a link, with a slash", [](const fs::path& data) { return fs::path(data.parent_path() / "link/"); }},
    {"through a link that leads from beside it", [](const fs::path& data) { return data.parent_path() / "near"; }},
};

/// What becomes of the folder while the first game runs; the last is absent when the first starts.
struct change {
    const char* what;
    std::function<void(const fs::path& data, const fs::path& other)> make;
    bool absent_at_the_start = false;
};
const change changes[] = {
    {"kept", [](const fs::path&, const fs::path&) {}},
    {"deleted", [](const fs::path& data, const fs::path&) { fs::remove(data); }},
    {"replaced by a link to another folder",
     [](const fs::path& data, const fs::path& other) {
         fs::remove(data);
         fs::create_directory_symlink(other, data);
     }},
    {"made after the first started", [](const fs::path& data, const fs::path&) { fs::create_directory(data); }, true},
};

// However the first start and the second spell the folder, and whatever became of it, the second finds the first.
TEST_F(places, every_spelling_of_a_data_folder_reaches_the_game_on_it_before_and_after_it_changed) {
    for (const auto& [first_spelling, first_of] : spellings) {
        for (const auto& [became, make, absent_at_the_start] : changes) {
            SCOPED_TRACE(std::string("first ") + first_spelling + ", folder " + became);
            if (absent_at_the_start) fs::remove(data);
            {
                summons_listener first(first_of(data));
                const summons_watch answering(first, [] {});
                make(data, other);
                for (const auto& [second_spelling, second_of] : spellings) {
                    SCOPED_TRACE(std::string("second ") + second_spelling);
                    EXPECT_THROW(summons_listener{second_of(data)}, data_folder_in_use);
                    EXPECT_TRUE(summon_running_game(second_of(data)));
                }
                EXPECT_NO_THROW(summons_listener{folder.path() / "elsewhere"}) << "another folder, another name";
            }
            for (const auto& [second_spelling, second_of] : spellings) {
                SCOPED_TRACE(std::string("once the first ended, second ") + second_spelling);
                EXPECT_NO_THROW(summons_listener{second_of(data)});
            }
            if (fs::is_symlink(data)) fs::remove(data);
            if (!fs::exists(data)) fs::create_directory(data);
        }
    }
}

/// A program of another user, in a child process: `act` is what it does with the address, once it has become that
/// user; what it writes to `told` the test reads.
pid_t as_another_user(const std::string& name, const std::function<int(const sockaddr_un&, socklen_t, int told)>& act,
                      int told) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    name.copy(address.sun_path + 1, sizeof address.sun_path - 2);
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        ::_exit(::setresgid(nobody, nobody, nobody) == 0 && ::setresuid(nobody, nobody, nobody) == 0
                    ? act(address, length, told)
                    : 99);
    }
    return child;
}

int status_of(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The name of a folder is open to every program: another user's can take it, or call on it, as it pleases.
TEST_F(places, another_users_program_neither_keeps_the_game_from_starting_nor_is_answered) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
    const auto name = summons_names(data).front();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    {
        SCOPED_TRACE("another user's program holds the name, and answers as a game");
        const auto squatter = as_another_user(
            name,
            [](const sockaddr_un& address, socklen_t length, int told) {
                const int held = ::socket(AF_UNIX, SOCK_STREAM, 0);
                const bool listening =
                    ::bind(held, reinterpret_cast<const sockaddr*>(&address), length) == 0 && ::listen(held, 4) == 0;
                [[maybe_unused]] const auto said = ::write(told, listening ? "y" : "n", 1);
                for (int caller; (caller = ::accept(held, nullptr, nullptr)) >= 0; ::close(caller)) {
                    [[maybe_unused]] const auto sent = ::send(caller, "coming", 6, MSG_NOSIGNAL);  // as a game would
                }
                return 0;
            },
            ready[1]);
        char listening = 0;
        ASSERT_EQ(::read(ready[0], &listening, 1), 1);
        ASSERT_EQ(listening, 'y');
        {
            const log_capture log;
            EXPECT_NO_THROW(summons_listener{data});
            EXPECT_THAT(log.problems, testing::Contains(testing::HasSubstr("another user's program holds its name")));
        }
        EXPECT_FALSE(summon_running_game(data)) << "not one of this user's games";
        ::kill(squatter, SIGKILL);
        status_of(squatter);
    }
    {
        SCOPED_TRACE("another user's program calls on the game");
        summons_listener game(data);
        const auto caller = as_another_user(
            name,
            [](const sockaddr_un& address, socklen_t length, int told) {
                const int calling = ::socket(AF_UNIX, SOCK_STREAM, 0);
                const bool connected = ::connect(calling, reinterpret_cast<const sockaddr*>(&address), length) == 0;
                [[maybe_unused]] const auto said = ::write(told, connected ? "y" : "n", 1);
                char heard[8];
                return connected ? static_cast<int>(::recv(calling, heard, sizeof heard, 0)) : 98;
            },
            ready[1]);
        char connected = 0;
        ASSERT_EQ(::read(ready[0], &connected, 1), 1);
        ASSERT_EQ(connected, 'y');
        EXPECT_FALSE(game.summoned());
        EXPECT_EQ(status_of(caller), 0) << "what the caller heard: nothing";
    }
    for (const int end : ready) ::close(end);
}

}  // namespace
}  // namespace we
