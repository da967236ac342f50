#include <cstdlib>

#include "engine/stage.h"
#include "platform/window.h"
#include "play/play_test.h"
#include "support/environment.h"

namespace we {
namespace {

/// The game in its real window, painting with its worker, on the driver's clock.
struct real_window : play_test {
    void open_window() {
        screen.emplace(pictures);
        game->after_each_frame([this] {
            if (!screen->handle_events(game->scene(), seconds(0))) FAIL() << "the window closed";
            screen->present(game->scene());
        });
    }

    void resize(int width, int height) {
        const auto command = "xdotool search --name 'Word Equations' windowsize --sync %1 " + std::to_string(width) +
                             " " + std::to_string(height);
        ASSERT_EQ(std::system(command.c_str()), 0);
        game->wait(seconds(1.0f / 60));
    }

    const test::virtual_display display;
    const picture_table pictures{test::shipped_assets()};
    std::optional<window> screen;
};

TEST_F(real_window, plays_through_menus_lists_themes_languages_and_a_resize_and_quits_while_painting) {
    start();
    open_window();
    press({"modes_button", "close", "play_button", "item 1"});
    for (int drag = 0; drag < 30; ++drag) game->scroll(50);
    game->return_to_menu();
    press({"theme_button", "meadow", "lagoon", "winter", "none", "meadow", "ok_btn"});
    for (int step = 0; step < 40; ++step) resize(450 + 4 * step, 900 - 6 * step);
    press({"language_button", "farsi", "select_language", "credits_button"});
    back();
    EXPECT_EQ(shown(), "main_menu");

    // Each theme asks for a picture that fills the window, and the window goes while they are being painted.
    press("theme_button");
    for (const char* theme : {"lagoon", "sunset", "candy", "winter", "meadow", "none"}) {
        game->tap(theme);
        game->wait(seconds(1.0f / 60));
    }
    screen.reset();
}

}  // namespace
}  // namespace we
