#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ranges>
#include <thread>

#include "play/reliability/soak_test.h"

namespace we {
namespace {

using wall_clock = std::chrono::steady_clock;

constexpr int parts = 2;
constexpr int kills_in_full = 200;

/// The playtest program, working through a file of commands.
class playtest_process {
public:
    playtest_process(const driver_options& options, const std::filesystem::path& commands) {
        std::vector<std::string> words{test::build_folder() / "playtest",
                                       "--data-dir",
                                       options.data_dir,
                                       "--assets",
                                       options.assets,
                                       "--settings",
                                       options.settings};
        std::vector<char*> arguments;
        for (auto& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t streams;
        posix_spawn_file_actions_init(&streams);
        posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, commands.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&streams, ends[1], STDOUT_FILENO);
        const int failure = posix_spawn(&id_, arguments[0], &streams, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&streams);
        if (failure) throw std::runtime_error("cannot start " + words[0]);
        close(ends[1]);
        answers_ = fdopen(ends[0], "r");
    }
    ~playtest_process() {
        kill();
        waitpid(id_, nullptr, 0);
        std::fclose(answers_);
    }
    playtest_process(const playtest_process&) = delete;
    playtest_process& operator=(const playtest_process&) = delete;

    void kill() const { ::kill(id_, SIGKILL); }

    /// False when no more will come.
    bool await_answer() {
        char line[1000];
        if (!std::fgets(line, sizeof line, answers_)) return false;
        EXPECT_STREQ(line, "{\"ok\":true}\n");
        return true;
    }

private:
    pid_t id_ = 0;
    std::FILE* answers_ = nullptr;
};

struct kills : soak_test {
    /// The script plays the first levels of a list, and buys coins in the middle of each.
    kills() {
        const auto tap = [&](std::string_view target) {
            script.push_back(fmt::format("tap {}", target));
            script.push_back("settle");
        };
        tap("modes_button");
        tap(list_button);
        for (int level = 0; level < 3; ++level) {
            for (const char* target : {"play", "shop_button_1", "coins_00005", "purchase_confirm"}) tap(target);
            script.insert(script.end(), {"solve", "back", "settle"});
        }
        commands = folder.write("commands.txt", join(script, "\n") + "\n");
        options.settings = folder.write("settings.json", settings);
    }

    /// How long each command takes here, the first including the program's start.
    std::vector<wall_clock::duration> rehearse() {
        std::vector<wall_clock::duration> times;
        auto before = wall_clock::now();
        for (playtest_process program(options, commands); program.await_answer(); before = wall_clock::now()) {
            times.push_back(wall_clock::now() - before);
        }
        std::filesystem::remove_all(options.data_dir);
        return times;
    }

    /// Returns the number of commands that were answered.
    int kill_during(int command, wall_clock::duration its_time) {
        playtest_process program(options, commands);
        int answered = 0;
        while (answered < command && program.await_answer()) ++answered;
        std::this_thread::sleep_for(its_time * random.fraction());
        program.kill();
        while (program.await_answer()) ++answered;
        return answered;
    }

    /// The command that was under way may or may not have taken effect.
    auto times_done(std::string_view command, int answered) const {
        const auto among_first = [&](int count) {
            return std::ranges::count(script | std::views::take(count), command);
        };
        return testing::AnyOf(among_first(answered), among_first(answered + 1));
    }

    const std::string list_button = GetParam() == 0 ? "normal_button" : "a_clue_photo_levels_button";
    const std::string pack = GetParam() == 0 ? "normal" : "photo";
    const std::string settings = GetParam() == 0 ? "{}" : R"({"language": "farsi"})";
    std::vector<std::string> script{"settle"};
    std::filesystem::path commands;
};

TEST_P(kills, lose_no_finished_level_and_no_purchase) {
    const auto times = rehearse();
    ASSERT_EQ(times.size(), script.size());

    play_rounds(kills_in_full / parts, [&] {
        // Half of the kills are aimed at the commands that write the most.
        int command = random.range(0, static_cast<int>(script.size()));
        if (one_in(2)) {
            while (command > 0 && script[command] != "solve") --command;
        }
        const int answered = kill_during(command, times[command]);
        SCOPED_TRACE(fmt::format("killed after {} commands", answered));

        start(settings);
        const auto frontier = services().keys.level_frontier_of(pack);
        const int finished = frontier.get() - 1;
        EXPECT_THAT(finished, times_done("solve", answered));
        const auto& remote = services().remote;
        EXPECT_THAT(coins() / remote.coin_5, times_done("tap purchase_confirm", answered));
        EXPECT_GE(coins() % remote.coin_5, remote.first_amount_of_coins);

        game->return_to_menu();
        press({"modes_button", list_button, "play"});
        game->solve();
        EXPECT_EQ(frontier.get() - 1, finished + 1);
        EXPECT_THAT(log.problems, testing::IsEmpty());
    });
}

INSTANTIATE_TEST_SUITE_P(soak, kills, testing::Range(0, parts));

}  // namespace
}  // namespace we
