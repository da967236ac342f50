#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <map>
#include <optional>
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
constexpr int level_rounds_in_full = 72;
constexpr int kills_in_a_level_round = 3;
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
    bool await_answer_quietly() {
        char line[1000];
        return std::fgets(line, sizeof line, answers_) != nullptr;
    }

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

/// Every screen that pays or advances when a level is won, each on a level whose win stores the most: the last of its
/// pack where it has one. Unless `win` names the tap that wins, the level is played to its end.
struct winning_case {
    const char* name;
    std::vector<std::string> route;
    std::string win;
    const char* settings = "{}";
};

const winning_case winning_cases[] = {
    {"topic", {"open multiple_equation_game english = animals 5"}},
    {"mixed word sums", {"open multiple_equation_game_unclassified english = diverse 4"}},
    {"mixed jigsaw", {"open game_tile_puzz english = puzz 4"}},
    {"tiles", {"open multiple_equation_game_tile_puzz english = tiles1 4"}},
    {"mixed one clue", {"open multiple_equation_game_a_clue english = photo 4"}},
    {"mixed one icon", {"open multiple_equation_game_a_clue_1 english = icon 4"}},
    {"listed one clue", {"open multiple_equation_game_a_clue_normal english = normal 1"}},
    {"mixed who is it", {"open multiple_equation_game_a_clue2 english = picture 4"}},
    {"mixed word families", {"open multiple_equation_game_topiced english = clue 4"}},
    {"single", {"open game english = single 3"}},
    {"master", {"open master_game english = single 1"}},
    {"picture bonus", {"open bonus_game english = bonus__ 1"}},
    {"word bonus", {"open bonus_game english = bonus__ 2"}},
    {"pro", {"tap modes_button", "settle", "tap pro_levels_button", "settle", "tap item 1", "settle"}},
    {"mixed picture sums", {"open pro_game english = icon_eq 4"}},
    {"mixed letter tricks", {"open pro_game english = word 4"}},
    {"one picture", {"open game english one 1"}},
    {"six pictures", {"open game english six 1"}},
    {"one clue word", {"open game english clue 1"}},
    {"daily",
     {R"(set {"english!=!diverse!current_level_number": 5, "english!=!photo!current_level_number": 5})",
      R"(set {"english!=!puzz!current_level_number": 4})", "tap daily_puzzle_button", "settle"}},
    {"pro in farsi",
     {"tap modes_button", "settle", "tap pro_levels_button", "settle", "tap item 1", "settle"},
     "",
     R"({"language": "farsi"})"},
    {"word sums in farsi",
     {"open multiple_equation_game_unclassified farsi = diverse 1"},
     "",
     R"({"language": "farsi"})"},
    {"pass pack",
     {"tap modes_button", "settle", "tap word_equation_button", "settle", "tap topic_shop_button", "settle",
      "tap item 1", "settle", "tap pass_pack/pass_pack_with_coin_button", "settle"},
     "tap request_for_pass_pack_with_coins/pass_pack_with_coin_button",
     R"({"all_packs_unlocked": false})"},
    {"pass pack by video",
     {"tap modes_button", "settle", "tap word_equation_button", "settle", "tap topic_shop_button", "settle",
      "tap item 1", "settle", "tap pass_pack/pass_pack_with_ad_button", "settle"},
     "tap request_for_pass_pack_with_ad/pass_pack_with_ad_button",
     R"({"all_packs_unlocked": false, "remote": {"pass_pack_video_ad_amount": 1}})"},
};

using store_rows = std::map<std::string, std::string>;

struct level_kills : soak_test {
    void run(std::string line) {
        ASSERT_EQ(run_command(*game, line), "{\"ok\":true}") << line;
        script.push_back(std::move(line));
    }

    /// Puts back the data folder as it was before the level.
    void restore() {
        game.reset();
        std::filesystem::remove_all(options.data_dir);
        std::filesystem::copy(before_the_level, options.data_dir, std::filesystem::copy_options::recursive);
    }

    void start_afresh() {
        restore();
        game.emplace(options);
        script.clear();
    }

    /// Plays up to the winning tap, which it returns.
    std::string play_to_the_win(const winning_case& level) {
        run("settle");
        for (const auto& line : level.route) run(line);
        run("settle");
        if (!level.win.empty()) return level.win;
        for (int taps = 0; taps < 200; ++taps) {
            const game_screen* playing = services().context.games.showing();
            const node next = playing ? playing->next_correct_tap() : node{};
            if (!next) break;
            const std::string tap = "tap " + next.path();
            run(tap);
            run("settle");
            // The daily puzzle's solved row stays on its screen, with nothing more to tap.
            playing = services().context.games.showing();
            if (!playing || !playing->next_correct_tap()) return tap;
        }
        ADD_FAILURE() << "the level is not won";
        return {};
    }

    bool popup_is_open() {
        return std::ranges::any_of(services().context.screens.popup_layer.children(), &node::shown);
    }

    /// From the winning tap to the end of the last popup, advert and flight of coins, in steps at which the game may be
    /// killed.
    /// Returns how many commands had been answered when the win was judged and its celebration began.
    int celebrate_and_claim() {
        std::optional<int> judged;
        // The last part lands, or the pressed button pulses, before the win is judged.
        constexpr int least_steps = 20;
        const auto& keys = services().keys;
        for (int step = 0; step < 1000; ++step) {
            const auto& screens = services().context.screens;
            const bool blocked = step < least_steps || services().context.cover.raised() || screens.coins.shown() ||
                                 screens.gems.shown() ||
                                 std::ranges::any_of(screens.overlay_layer.children(), &node::shown);
            const bool in_flight = keys.coins_in_flight().get() != 0 || keys.gems_in_flight().get() != 0;
            const bool popup = popup_is_open();
            if (!judged && services().context.cover.raised()) judged = static_cast<int>(script.size());
            if (!blocked && !popup && !in_flight) return judged.value_or(0);
            run(!blocked && popup ? "back" : "wait 0.05");
        }
        ADD_FAILURE() << "the rewards never end: " << join(game->shown(), " ");
        return 0;
    }

    /// Every stored key, after a restart has settled what was in flight.
    store_rows restarted_store() {
        game.emplace(options);
        game->settle();
        game.reset();
        store_rows rows;
        const SQLite::Database database((options.data_dir / "preferences.sqlite").string(), SQLite::OPEN_READONLY);
        SQLite::Statement query(database, "SELECT key, value FROM preferences");
        while (query.executeStep()) rows[query.getColumn(0).getString()] = query.getColumn(1).getString();
        // The start has paid everything in flight, whether the key is there or not.
        for (const char* key : {"coins_in_flight", "gems_in_flight"}) {
            EXPECT_THAT(rows[key], testing::AnyOf("", "0")) << key;
            rows.erase(key);
        }
        return rows;
    }

    std::filesystem::path before_the_level = folder.path() / "before the level";
    std::vector<std::string> script;
};

/// What a pack list writes as it shows, from the progress that it finds: the free packs open, and the topics done.
bool is_written_by_a_list(std::string_view key) {
    return key.ends_with("!unlocked") || key.ends_with("!completed_topics");
}

/// The keys in which two stores differ, with both values.
std::vector<std::string> differences(const store_rows& expected, const store_rows& found) {
    std::vector<std::string> lines;
    std::map<std::string, std::pair<std::string, std::string>> both;
    for (const auto& [key, value] : expected) both[key].first = value;
    for (const auto& [key, value] : found) both[key].second = value;
    for (const auto& [key, values] : both) {
        if (values.first != values.second && !is_written_by_a_list(key))
            lines.push_back(fmt::format("{}: {} / {}", key, values.first, values.second));
    }
    return lines;
}

TEST_P(level_kills, keep_the_win_and_pay_it_once_when_killed_between_the_winning_tap_and_the_last_popup) {
    std::size_t rounds = 0;
    play_rounds(level_rounds_in_full / parts, [&] {
        const auto& level = winning_cases[(GetParam() + parts * rounds++) % std::size(winning_cases)];
        SCOPED_TRACE(level.name);
        start(level.settings);
        game.reset();
        std::filesystem::remove_all(before_the_level);
        std::filesystem::copy(options.data_dir, before_the_level, std::filesystem::copy_options::recursive);

        start_afresh();
        const std::string win = play_to_the_win(level);
        const std::vector<std::string> prefix(script.begin(), script.end() - (level.win.empty() ? 2 : 0));

        start_afresh();
        for (const auto& line : prefix) run(line);
        const store_rows before_the_win = restarted_store();

        start_afresh();
        for (const auto& line : prefix) run(line);
        run(win);
        const int judged = celebrate_and_claim();
        ASSERT_GT(judged, 0) << "the win is not celebrated";
        const std::vector<std::string> whole = script;
        const store_rows never_killed = restarted_store();
        EXPECT_NE(differences(before_the_win, never_killed), std::vector<std::string>{}) << "the win stores nothing";
        const auto commands = folder.write("commands.txt", join(whole, "\n") + "\n");

        for (int kill = 0; kill < kills_in_a_level_round; ++kill) {
            restore();
            const int answers = random.range(judged, static_cast<int>(whole.size()) + 1);
            {
                playtest_process program(options, commands, false);
                for (int answered = 0; answered < answers; ++answered) ASSERT_TRUE(program.await_answer_quietly());
            }
            SCOPED_TRACE(fmt::format("killed after {} of {} commands", answers, whole.size()));
            const auto found = restarted_store();
            // A purchase is made as its button's pulse or its video ends, so that a kill before then buys nothing.
            if (!level.win.empty() && differences(before_the_win, found).empty()) continue;
            EXPECT_THAT(differences(never_killed, found), testing::IsEmpty());
        }
        EXPECT_THAT(log.problems, testing::IsEmpty());
    });
}

INSTANTIATE_TEST_SUITE_P(soak, level_kills, testing::Range(0, parts));

}  // namespace
}  // namespace we
