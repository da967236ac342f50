#include <gmock/gmock.h>

#include <csignal>

#include "base/files.h"
#include "play/reliability/lagoon_bought.h"
#include "support/game_process.h"

namespace we {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Long enough for a start or an end on a loaded machine, and short enough to tell a second game that plays on.
constexpr auto end_limit = 30s;

/// The first game plays on its folder in its real window, while something becomes of the folder and a second game
/// starts on it. However the folder changed, the second only brings the first forward, and the first, once ended,
/// leaves what EXIT leaves after that change: its own progress, never another player's.
struct one_game_a_folder : lagoon_bought {
    std::unique_ptr<test::game_process> on_the_folder(const fs::path& told, const std::string& spelt = "") const {
        return std::make_unique<test::game_process>(options.data_dir.string() + spelt,
                                                    std::vector<std::string>{"--assets", test::shipped_assets()}, told);
    }

    /// The first game, in its window, on the progress that `play` made.
    std::unique_ptr<test::game_process> start_the_first() {
        play();
        auto first = on_the_folder(folder.path() / "first");
        EXPECT_NE(first->await_window(), 0u) << read_file(folder.path() / "first");
        return first;
    }

    void end_the_first(test::game_process& first) {
        first.signal(SIGTERM);
        EXPECT_EQ(test::how_it_ended(first, end_limit), "ended with status 0") << read_file(folder.path() / "first");
    }
};

TEST_F(one_game_a_folder, a_second_start_brings_the_first_game_forward_whatever_became_of_its_folder) {
    const test::virtual_display display;
    for (const auto& change : folder_changes) {
        SCOPED_TRACE(change.what);
        const auto by_exit = left_by_exit_after(change);

        const auto first = start_the_first();
        change.make(options.data_dir);
        const auto told = folder.path() / "second";
        const auto second = on_the_folder(told);
        EXPECT_EQ(test::how_it_ended(*second, end_limit), "ended with status 0") << read_file(told);
        EXPECT_THAT(read_file(told), testing::HasSubstr("its window is brought forward"));
        end_the_first(*first);
        EXPECT_EQ(left_at(options.data_dir), by_exit);
    }
}

constexpr folder_change link_put_in_its_place{"replaced by a link to another folder", [](const fs::path& data_dir) {
                                                  const auto other = data_dir.parent_path() / "other";
                                                  fs::remove_all(data_dir);
                                                  fs::remove_all(other);
                                                  fs::create_directory(other);
                                                  fs::create_directory_symlink(other, data_dir);
                                              }};

// A player names the same folder in many ways: the second start still only brings the first forward.
TEST_F(one_game_a_folder, a_second_start_finds_the_first_game_however_it_spells_the_folder) {
    const test::virtual_display display;
    const std::tuple<const folder_change&, const char*> cases[] = {
        {folder_deleted, "/"},
        {folder_deleted, "/."},
        {folder_deleted, "//"},
        {link_put_in_its_place, ""},
    };
    for (const auto& [change, spelt] : cases) {
        SCOPED_TRACE(std::string(change.what) + ", then named as \"…" + spelt + "\"");
        const auto by_exit = left_by_exit_after(change);

        const auto first = start_the_first();
        change.make(options.data_dir);
        const auto told = folder.path() / "second";
        const auto second = on_the_folder(told, spelt);
        EXPECT_EQ(test::how_it_ended(*second, end_limit), "ended with status 0") << read_file(told);
        EXPECT_THAT(read_file(told), testing::HasSubstr("its window is brought forward"));
        end_the_first(*first);
        EXPECT_EQ(left_at(options.data_dir), by_exit);
    }
}

// As a second game that cannot reach the first does, such as one in a sandbox of its own: it holds the folder made
// anew, and the first, unable to save there, keeps its progress beside that game's store.
TEST_F(one_game_a_folder, where_two_games_still_play_on_it_the_one_that_cannot_save_keeps_its_progress_aside) {
    left_by_exit_after(folder_deleted);
    const auto first_rows = rows_of(options.data_dir / "preferences.sqlite");

    const test::virtual_display display;
    const auto first = start_the_first();
    fs::remove_all(options.data_dir);
    start();  // the second, which makes the folder anew
    EXPECT_EQ(coins(), 800) << "a new player";
    end_the_first(*first);
    leave_by_exit();
    EXPECT_EQ(rows_of(options.data_dir / "preferences.sqlite.kept-1"), first_rows);
    EXPECT_EQ(rows_of(options.data_dir / "preferences.sqlite").at("coins_amount"), "int 800");
    EXPECT_THAT(read_file(folder.path() / "first"), testing::HasSubstr("preferences.sqlite.kept-1"))
        << "the log tells where";
}

}  // namespace
}  // namespace we
