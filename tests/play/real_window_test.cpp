#include <cstdlib>

#include "app/frame_loop.h"
#include "engine/stage.h"
#include "platform/screenshot.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/presenter.h"
#include "platform/window.h"
#include "platform/window_place.h"
#include "play/play_test.h"
#include "support/deadline.h"
#include "support/environment.h"
#include "support/held_paint.h"
#include "support/window_pixels.h"

namespace we {
namespace {

/// The largest difference between two colours in any of their channels.
int distance(std::uint32_t first, std::uint32_t second) {
    int largest = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        largest = std::max(
            largest, std::abs(static_cast<int>(first >> shift & 0xFF) - static_cast<int>(second >> shift & 0xFF)));
    }
    return largest;
}

/// The game in its real window, painting with its worker, on the driver's clock, on a display of so many bits to a
/// pixel. At 24 the frames are drawn in the window's own pixels, at 16 aside and converted as they are copied.
template <int depth>
struct window_at_depth : play_test {
    void open_window(paint_worker::begin_watch watch = {}) {
        screen.emplace(pictures, std::move(watch));
        game->after_each_frame([this] {
            if (!screen->handle_events(game->scene(), seconds(0))) FAIL() << "the window closed";
            drew = screen->present(game->scene());
        });
    }

    /// The display sends the window its new size before it answers xdotool, so the next frame takes it.
    void resize(int width, int height) {
        const auto command = "xdotool search --name 'Word Equations' windowsize --sync %1 " + std::to_string(width) +
                             " " + std::to_string(height);
        const test::deadline limit("the window to take the size " + std::to_string(width) + "x" +
                                   std::to_string(height));
        ASSERT_EQ(std::system(command.c_str()), 0);
        game->wait(frame_time);
    }

    /// Every few pixels of what the window shows, against a screenshot of the same frame: a part left over from an
    /// earlier frame, or bars beside the canvas that are not filled, would differ.
    void expect_window_shows_the_frame() {
        const ivec2 frame = frame_size_for(compared_size.y);
        const ivec2 corner = (compared_size - frame) / 2;
        same.render(game->scene().draw());
        const auto differing = [&](const window_pixels& shown) {
            if (shown.size() != compared_size) return frame.x * frame.y;
            const int tolerance = std::max(2, shown.precision());
            int count = 0;
            constexpr int step = 7;
            for (int y = step / 2; y < frame.y; y += step) {
                for (int x = step / 2; x < frame.x; x += step) {
                    const vec2 share = (vec2(x, y) + 0.5f) / vec2(frame);
                    const vec2 place = vec2{share.x - 0.5f, 0.5f - share.y} * canvas_size;
                    count += distance(shown.at(corner + ivec2{x, y}), same.color_at(place)) > tolerance ? 1 : 0;
                }
            }
            return count;
        };
        // Stretched sprites and drafts show until the worker has painted them sharp, once the window has kept its
        // size a moment; each frame then draws again, and the window shows its last frame once it has nothing to draw.
        const test::deadline limit("the window to show its last frame sharp");
        do {
            screen->wait_for_worker();
            game->wait(frame_time);
        } while (drew);
        const window_pixels shown;
        EXPECT_EQ(differing(shown), 0);
        const auto [r, g, b] = letterbox_color;
        for (const int x : {0, corner.x - 1, corner.x + frame.x, compared_size.x - 1}) {
            EXPECT_LE(distance(shown.at({x, compared_size.y / 2}), std::uint32_t(r << 16 | g << 8 | b)),
                      shown.precision())
                << "at " << x;
        }
    }

    const test::virtual_display display{"1200x1000", depth};
    const picture_table pictures{test::shipped_assets()};
    /// Wider than the canvas, with bars beside it.
    const ivec2 compared_size{600, 700};
    /// Made before the window, as no font may be opened while its worker runs.
    screenshot_renderer same{pictures, compared_size.y};
    std::optional<window> screen;
    /// Whether the window drew the last frame.
    bool drew = false;
};

using real_window = window_at_depth<24>;
using shallow_window = window_at_depth<16>;

TEST_F(real_window, plays_through_menus_lists_themes_languages_and_a_resize) {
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
    resize(compared_size.x, compared_size.y);
    expect_window_shows_the_frame();
    press({"play_button", "item 1"});
    for (int drag = 0; drag < 10; ++drag) game->scroll(50);
    game->settle();
    expect_window_shows_the_frame();
}

TEST_F(real_window, closes_at_once_while_its_worker_paints_and_drops_what_it_was_asked_for) {
    test::held_paint first;
    start();
    open_window(first.watch());
    // A new theme's picture fills the window: it shows at once as a draft, and the worker is asked for it sharp by
    // each frame that shows the draft once the window has kept its size a moment.
    press("theme_button");
    game->tap("lagoon");
    {
        const test::deadline limit("the worker to begin the lagoon's picture");
        while (!first.held()) game->wait(frame_time);
    }
    press("sunset");  // asked for while the worker is held
    screen.reset();
    EXPECT_EQ(first.begun(), 1) << "the worker began what it was asked for after it was told to stop";
    EXPECT_NO_THROW(font_set{}) << "the window's worker still runs";
}

TEST_F(shallow_window, shows_each_frame_whole_drawn_aside) {
    start();
    open_window();
    resize(compared_size.x, compared_size.y);
    ASSERT_GT(window_pixels().precision(), 1) << "the display keeps eight bits of each colour";
    expect_window_shows_the_frame();
    press({"theme_button", "meadow", "ok_btn", "play_button", "item 1"});
    expect_window_shows_the_frame();
}

}  // namespace
}  // namespace we
