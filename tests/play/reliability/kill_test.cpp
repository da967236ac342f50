#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ranges>
#include <span>
#include <thread>

#include "base/files.h"
#include "play/reliability/soak_test.h"
#include "playtest/commands.h"

namespace we {
namespace {

using wall_clock = std::chrono::steady_clock;

constexpr int parts = 2;
constexpr int kills_in_full = 200;
constexpr int row_kills_in_full = 90;
/// Each square of a solved row pops for this long before the next one starts.
constexpr double star_step_seconds = 0.3;

/// The playtest program, working through a file of commands. Unless `input_ends`, it then waits for more, as a game
/// that is still running when it is killed.
class playtest_process {
public:
    playtest_process(const driver_options& options, const std::filesystem::path& commands, bool input_ends = true) {
        std::vector<std::string> words{test::build_folder() / "playtest",
                                       "--data-dir",
                                       options.data_dir,
                                       "--assets",
                                       options.assets,
                                       "--settings",
                                       options.settings,
                                       "--seed",
                                       std::to_string(options.seed)};
        std::vector<char*> arguments;
        for (auto& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        int input[2];
        int output[2];
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t streams;
        posix_spawn_file_actions_init(&streams);
        posix_spawn_file_actions_adddup2(&streams, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&streams, output[1], STDOUT_FILENO);
        const int failure = posix_spawn(&id_, arguments[0], &streams, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&streams);
        if (failure) throw std::runtime_error("cannot start " + words[0]);
        close(input[0]);
        close(output[1]);
        // A script is far smaller than a pipe holds.
        const std::string script = read_file(commands);
        if (write(input[1], script.data(), script.size()) != std::ssize(script)) throw std::runtime_error("no input");
        if (input_ends) {
            close(input[1]);
        } else {
            input_ = input[1];
        }
        answers_ = fdopen(output[0], "r");
    }
    ~playtest_process() {
        kill();
        waitpid(id_, nullptr, 0);
        std::fclose(answers_);
        if (input_ >= 0) close(input_);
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
    int input_ = -1;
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
        // A level whose last row was right when the game ended finishes as it opens.
        if (services().context.games.showing()) game->solve();
        EXPECT_EQ(frontier.get() - 1, finished + 1);
        EXPECT_THAT(log.problems, testing::IsEmpty());
    });
}

INSTANTIATE_TEST_SUITE_P(soak, kills, testing::Range(0, parts));

/// Every screen that pays a coin for each square of a solved row, on a level whose first row earns them.
constexpr struct {
    const char* screen;
    const char* asset;
} paying_screens[] = {
    {"multiple_equation_game", "english = animals 1"},
    {"multiple_equation_game_unclassified", "english = diverse 1"},
    {"game_tile_puzz", "english = puzz 1"},
    {"multiple_equation_game_tile_puzz", "english = tiles1 1"},
    {"multiple_equation_game_a_clue", "english = photo 1"},
    {"multiple_equation_game_a_clue_1", "english = icon 1"},
    {"multiple_equation_game_a_clue_normal", "english = normal 1"},
    {"multiple_equation_game_a_clue2", "english = picture 1"},
    {"multiple_equation_game_topiced", "english = clue 1"},
};

struct row_kills : soak_test {
    /// Plays the first row of the level in the game started here, up to the start of its celebration, and writes the
    /// same commands for the program, which then waits a part of that celebration. Returns the file and its number
    /// of commands.
    std::pair<std::filesystem::path, int> script_for(std::string_view screen, std::string_view asset, int squares) {
        std::vector<std::string> script;
        const auto run = [&](std::string line) {
            EXPECT_EQ(run_command(*game, line), "{\"ok\":true}") << line;
            script.push_back(std::move(line));
        };
        for (auto line : {std::string("settle"), fmt::format("open {} {}", screen, asset), std::string("settle")}) {
            run(line);
        }
        for (node next; (next = services().context.games.showing()->next_correct_tap());) run("tap " + next.path());
        for (int frames = 0; !services().context.cover.raised() && frames < 60; ++frames) run("wait 0.02");
        EXPECT_TRUE(services().context.cover.raised()) << "the row celebrates";
        game.reset();
        std::filesystem::remove_all(options.data_dir);

        script.push_back(fmt::format("wait {:.2f}", random.fraction() * star_step_seconds * squares));
        return {folder.write("commands.txt", join(script, "\n") + "\n"), static_cast<int>(script.size())};
    }
};

TEST_P(row_kills, keep_the_row_and_all_its_coins_when_killed_while_the_row_celebrates) {
    std::size_t rounds = 0;
    options.settings = folder.write("settings.json", "{}");
    play_rounds(row_kills_in_full / parts, [&] {
        // The parts take the screens in turn, so that a full soak kills on each of them several times.
        const auto& [screen, asset] = paying_screens[(GetParam() + parts * rounds++) % std::size(paying_screens)];
        SCOPED_TRACE(asset);
        start();
        const int first_coins = coins();
        const int squares =
            static_cast<int>(services().levels.load(asset)->correct_word_equations.at(0).correct_word_equation.size());
        const auto [commands, lines] = script_for(screen, asset, squares);
        {
            playtest_process program(options, commands, false);
            for (int answered = 0; answered < lines; ++answered) ASSERT_TRUE(program.await_answer());
        }
        start();
        EXPECT_EQ(coins(), first_coins + squares);
        EXPECT_TRUE(services().keys.state_of_asset(asset).answered_equation(1).get());
        EXPECT_THAT(log.problems, testing::IsEmpty());
    });
}

INSTANTIATE_TEST_SUITE_P(soak, row_kills, testing::Range(0, parts));

}  // namespace
}  // namespace we
