#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "play/reliability/lagoon_bought.h"
#include "play/reliability/stored_rows.h"
#include "support/environment.h"
#include "support/game_process.h"

// Last: its macros would rename some of the test library's own names.
#include <X11/Xlib.h>

namespace we {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// What a window manager sends when its close button is pressed, or alt+F4.
void press_the_close_button(unsigned long window) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), XCloseDisplay};
    ASSERT_TRUE(display);
    XEvent closing{};
    closing.xclient.type = ClientMessage;
    closing.xclient.window = window;
    closing.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    closing.xclient.format = 32;
    closing.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    closing.xclient.data.l[1] = CurrentTime;
    XSendEvent(display.get(), window, False, NoEventMask, &closing);
    XSync(display.get(), False);
}

/// A way in which the game is asked to end, other than EXIT. Without `end`, it is playtest's end of input: the
/// driver closed with no EXIT.
struct way_out {
    const char* what;
    void (*end)(const test::game_process& game, unsigned long window) = nullptr;
};

constexpr way_out ways_out[] = {
    {"playtest's end of input"},
    {"the close button", [](const test::game_process&, unsigned long window) { press_the_close_button(window); }},
    {"SIGTERM", [](const test::game_process& game, unsigned long) { game.signal(SIGTERM); }},
    {"SIGINT", [](const test::game_process& game, unsigned long) { game.signal(SIGINT); }},
    {"SIGHUP", [](const test::game_process& game, unsigned long) { game.signal(SIGHUP); }},
};

/// Each way out must leave the data folder as EXIT leaves it, whatever became of the folder in play: a folder
/// deleted is made anew with all that is in play, and a file in its place is left as it stands. The game in its
/// window is asked to end once it rests, when nothing but the way out can wake it, and must end promptly.
struct ways_out_test : lagoon_bought {
    /// What a start after it finds.
    std::string restarted() {
        start();
        const auto found = fmt::format("{} coins, theme \"{}\"", coins(), store().get_text("theme"));
        game.reset();
        return found;
    }
};

TEST_F(ways_out_test, every_way_out_saves_as_exit_does_whatever_became_of_the_folder) {
    for (const auto& change : folder_changes) {
        SCOPED_TRACE(change.what);
        const auto by_exit = left_by_exit_after(change);
        const auto restarted_after_exit = restarted();
        log.problems.clear();
        ASSERT_NE(by_exit, "nothing");

        for (const auto& way : ways_out) {
            SCOPED_TRACE(way.what);
            play();
            if (way.end) {
                const test::virtual_display display;
                test::game_process game(options.data_dir, {"--assets", test::shipped_assets()});
                const auto window = game.await_window();
                ASSERT_NE(window, 0u) << "the game opened no window";
                change.make(options.data_dir);
                ASSERT_TRUE(game.await_rest()) << "the game ended by itself";
                way.end(game, window);
                const auto status = game.await_end(test::prompt_end);
                ASSERT_TRUE(status) << "the game at rest had not ended " << test::prompt_end.count() << " s after "
                                    << way.what;
                EXPECT_EQ(test::how_it_ended(*status), "ended with status 0");
            } else {
                start();
                change.make(options.data_dir);
                game.reset();
            }
            EXPECT_EQ(left_at(options.data_dir), by_exit);
            log.problems.clear();
            EXPECT_EQ(restarted(), restarted_after_exit);
            log.problems.clear();
        }
    }
}

TEST_F(ways_out_test, signals_that_keep_coming_while_the_game_saves_cut_nothing) {
    const auto by_exit = left_by_exit_after(folder_deleted);

    play();
    const test::virtual_display display;
    test::game_process game(options.data_dir, {"--assets", test::shipped_assets()});
    ASSERT_NE(game.await_window(), 0u) << "the game opened no window";
    fs::remove_all(options.data_dir);
    int sent = 0;
    const auto status = game.await_end(test::prompt_end, [&] {
        constexpr int signals[] = {SIGTERM, SIGHUP, SIGINT};
        game.signal(signals[sent++ % 3]);
        std::this_thread::sleep_for(100us);
    });
    ASSERT_TRUE(status) << "the game had not ended " << test::prompt_end.count() << " s after the first signal";
    EXPECT_EQ(test::how_it_ended(*status), "ended with status 0");
    EXPECT_GT(sent, 3) << "signals came while it ended";
    EXPECT_EQ(left_at(options.data_dir), by_exit);
}

}  // namespace
}  // namespace we
