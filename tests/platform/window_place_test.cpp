/*
 * Checks where a new window is placed on a desktop. The placement speaks of the content alone, so
 * the tests add the border back around it before comparing it with the usable area. One test runs
 * a table of desktops against three borders, the other a desktop too small for the smallest
 * window.
 */
#include "platform/window_place.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/geometry.h"

namespace we {
namespace {

// The border lies outside the content: with 46 above and 6 on the other sides, content from 10,50
// to 110,150 has an outline from 4,4 to 116,156.
pixel_rect outline_of(pixel_rect inside, window_border border) {
    return {inside.min - ivec2(border.left, border.top), inside.max + ivec2(border.right, border.bottom)};
}

// Shared edges count as held, so a window may fill the usable area exactly.
bool holds(pixel_rect outer, pixel_rect inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

}  // namespace

TEST(window_place,
     opens_whole_inside_the_usable_area_of_every_usual_desktop_in_the_canvas_shape_and_above_the_smallest) {
    constexpr window_border thick{.top = 46, .left = 6, .bottom = 6, .right = 6};
    const struct {
        const char* desktop;
        pixel_rect usable;
        int opening_height;  ///< with the usual border
    } cases[] = {
        {"1280x720", {{0, 0}, {1280, 720}}, 662},
        {"1280x720, a 40 px panel below", {{0, 0}, {1280, 680}}, 622},
        {"1920x1080 at 150%, a 32 px panel above", {{0, 32}, {1280, 720}}, 630},
        {"1366x768", {{0, 0}, {1366, 768}}, 710},
        {"1366x768, a 40 px panel below", usual_desktop, 670},
        {"1280x800", {{0, 0}, {1280, 800}}, 742},
        {"1280x800, a 40 px panel on the left", {{40, 0}, {1280, 800}}, 742},
        {"1920x1080", {{0, 0}, {1920, 1080}}, 1022},
        {"1920x1080, a 40 px panel below", {{0, 0}, {1920, 1040}}, 982},
        {"the right one of two 1920x1080 screens", {{1920, 0}, {3840, 1080}}, 1022},
    };
    const ivec2 smallest = smallest_window_size();
    EXPECT_LE(smallest.y, 600);
    for (const auto& [desktop, usable, opening_height] : cases) {
        SCOPED_TRACE(desktop);
        for (const window_border border : {usual_border, window_border{}, thick}) {
            const pixel_rect place = opening_place(usable, border);
            EXPECT_TRUE(holds(usable, outline_of(place, border)))
                << fmt::format("{},{} to {},{}", place.min.x, place.min.y, place.max.x, place.max.y);
            // The width is a whole number of pixels, so it may miss the exact shape by half a
            // pixel, which in the ratio is 0.5 over the height.
            EXPECT_NEAR(static_cast<float>(place.size().x) / static_cast<float>(place.size().y),
                        canvas_size.x / canvas_size.y, 0.5f / static_cast<float>(place.size().y));
            EXPECT_GE(place.size().y, smallest.y);
            // Centred: the room left on either side differs by a pixel at most.
            const pixel_rect outer = outline_of(place, border);
            // An odd remainder cannot be halved: 7 spare pixels leave 3 and 4.
            EXPECT_LE(std::abs((outer.min.x - usable.min.x) - (usable.max.x - outer.max.x)), 1);
            EXPECT_LE(std::abs((outer.min.y - usable.min.y) - (usable.max.y - outer.max.y)), 1);
        }
        // Outside the border loop, because the table's heights hold for the usual border alone.
        EXPECT_EQ(opening_place(usable, usual_border).size().y, opening_height);
    }
}

TEST(window_place, a_desktop_too_small_for_the_smallest_window_keeps_its_title_bar_on_the_desktop) {
    constexpr pixel_rect netbook{{0, 24}, {1024, 600}};
    const pixel_rect place = opening_place(netbook, usual_border);
    EXPECT_EQ(place.size(), smallest_window_size());
    // Adding the border back on top must give the usable area's first row, 24, not 0, which would
    // put the title bar under the panel.
    EXPECT_EQ(place.min.y - usual_border.top, netbook.min.y);
}

}  // namespace we
