/*
 * Checks how drawings become sprites when the work is shared between the drawing thread and a
 * background worker. The fixture drives a rasteriser frame by frame: a frame asks for sprites,
 * provisional tells whether something better is still to come, and after wait_for_worker the next
 * frame can take what was finished. The paint_worker tests drive the queue directly, through want,
 * wait_until_idle and take_finished, or through paint_together, which splits a batch between
 * caller and worker. Held paints and atomics fix the timing between the threads, and deadlines
 * bound the waits.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <glm/geometric.hpp>
#include <random>

#include "base/log.h"
#include "platform/sdl/rasteriser.h"
#include "platform/window_place.h"
#include "support/deadline.h"
#include "support/folders.h"
#include "support/held_paint.h"

namespace we {
namespace {

using paint_kind = decltype(draw_item::paint);

// The last two fields are the same for every item, so tests differ only in paint, size and
// placement.
draw_item item(paint_kind paint, vec2 size, transform placement = {}) {
    return {std::move(paint), size, placement, 1, canvas_rect()};
}

// The table is built last, once the files it names are in the folder; the two emoji entries need
// no file.
picture_table write_pictures(const test::temporary_folder& assets) {
    assets.write("pictures/flag.svg", R"(<svg width="20" height="10"><rect width="10" height="10" fill="red"/>
                                         <rect x="10" width="10" height="10" fill="blue"/></svg>)");
    assets.write("pictures/sky.svg",
                 R"(<svg width="10" height="20"><rect width="10" height="20" fill="#BFE6FF"/></svg>)");
    assets.write("pictures/meadow.svg",
                 R"(<svg width="10" height="20"><rect width="10" height="20" fill="green"/></svg>)");
    assets.write("pictures/dusk.svg",
                 R"(<svg width="10" height="20"><rect width="10" height="20" fill="navy"/></svg>)");
    assets.write("pictures/table.json", R"({"flag": {"file": "flag.svg"}, "sky": {"file": "sky.svg"},
        "meadow": {"file": "meadow.svg"}, "dusk": {"file": "dusk.svg"}, "owl": {"emoji": "1F989"}, "ui coin": {"emoji": "1FA99"}})");
    return picture_table(assets.path());
}

/// The window's way of painting, on a small frame.
struct background_painting_test : testing::Test {
    // Reads size afresh on each call, so a test resizes the window by assigning to it before the
    // next frame.
    std::vector<quad> frame(const draw_list& items) { return sprites.quads_for(items, size); }

    /// Draws frames of the same items until nothing is provisional any more, each once the worker has painted what
    /// the one before asked of it.
    void until_ready(const draw_list& items) {
        const test::deadline limit("the worker to paint sharp what a frame showed as drafts");
        // At least one frame is drawn even if nothing is provisional, so shown_keys afterwards
        // describes these items.
        for (frame(items); sprites.provisional(); frame(items)) sprites.wait_for_worker();
    }

    /// Whether each item showed its own paint, at any density.
    std::vector<bool> true_to_items(const draw_list& items) const {
        std::vector<bool> faithful;
        for (std::size_t at = 0; at < items.size(); ++at) {
            // An item with no key counts as unfaithful, and at() throws if the frame recorded
            // fewer keys than items. Density is not compared, so a coarse draft of the right paint
            // passes.
            const auto& shown = sprites.shown_keys().at(at);
            faithful.push_back(shown && shown->paint == items[at].paint && shown->size == items[at].size);
        }
        return faithful;
    }

    // Members are built in this order and each needs the one before it: the pictures are written
    // into the folder, and the rasteriser is given the table.
    test::temporary_folder assets;
    picture_table pictures = write_pictures(assets);
    ivec2 size = frame_size_for(400);
    rasteriser sprites{pictures, rasteriser::scaling::quick, rasteriser::painting::in_background};
};

const paint_kind sky = image{picture("sky"), {}, true};
const paint_kind meadow = image{picture("meadow"), {}, true};
const paint_kind dusk = image{picture("dusk"), {}, true};

TEST_F(background_painting_test, the_first_frame_is_whole) {
    const draw_list splash{item(sky, canvas_size),
                           item(box{rgb(0xFFFFFF)}, {600, 300}),
                           item(label{"WORD EQUATIONS"}, {800, 120}, {.origin = {0, 600}}),
                           item(image{picture("owl")}, {200, 200}, {.origin = {-300, 0}}),
                           item(label{"+"}, {100, 100}),
                           item(image{picture("flag")}, {200, 200}, {.origin = {300, 0}}),
                           item(label{"="}, {100, 100}, {.origin = {0, -300}})};
    // One frame on a new rasteriser, with no wait for the worker, so every sprite must be ready
    // when this returns.
    frame(splash);
    EXPECT_THAT(true_to_items(splash), testing::Each(true));
    for (const auto& shown : sprites.shown_keys()) {
        EXPECT_FLOAT_EQ(shown.value_or(sprite_key{}).density, size.y / canvas_size.y);  // none stretched
    }
    EXPECT_FALSE(sprites.provisional());
}

TEST_F(background_painting_test, each_item_shows_its_own_text_and_picture_in_every_frame) {
    const auto at = [](vec2 place, float scale = 1) { return transform::of(place, 0, vec2{scale}); };
    struct change {
        const char* what;
        draw_list before;
        draw_list after;
        bool waits;  ///< shows something true at first, and something better once the worker is done
    };
    // The cases share one rasteriser, so later ones start with whatever earlier ones left in it.
    // The meadow and dusk backgrounds each occur in a single case, so neither has been painted
    // before its turn.
    const change changes[] = {
        {"a new word in place of another", {item(label{"PLAY"}, {400, 100})}, {item(label{"بازی"}, {400, 100})}, false},
        {"a new picture in place of another",
         {item(image{picture("flag")}, {200, 200})},
         {item(image{picture("owl")}, {200, 200})},
         false},
        {"a label that moves",
         {item(label{"ITEM 7"}, {300, 80}, at({0, -1200}))},
         {item(label{"ITEM 7"}, {300, 80}, at({0, -1000}))},
         false},
        {"a new label sliding in", {}, {item(label{"ITEM 8"}, {300, 80}, at({40, -1150}))}, false},
        {"a picture that grows",
         {item(image{picture("owl")}, {200, 200})},
         {item(image{picture("owl")}, {200, 200}, at({}, 1.5f))},
         true},
        {"a new background", {item(sky, canvas_size)}, {item(meadow, canvas_size)}, true},
        {"a first background", {item(label{"SKY"}, {300, 80})}, {item(dusk, canvas_size)}, true},
    };
    const float sharp = size.y / canvas_size.y;
    for (const auto& [what, before, after, waits] : changes) {
        SCOPED_TRACE(what);
        // Settles the old frame first, so anything provisional below comes from the change alone.
        until_ready(before);
        frame(after);
        EXPECT_THAT(true_to_items(after), testing::Each(true));
        EXPECT_EQ(sprites.provisional(), waits);
        // A new background shows at once, painted at a lower density, and sharp once the worker has painted it.
        const bool background = after.front().size == canvas_size;
        // Compares two truths, so it also demands that anything but a background is never below
        // the sharp density. The grown owl is provisional too, but what stands in for it must be
        // at least as dense as scale 1 needs.
        EXPECT_EQ(sprites.shown_keys().front().value_or(sprite_key{}).density < sharp, background);
        until_ready(after);
        EXPECT_THAT(true_to_items(after), testing::Each(true));
        // The density follows the item's scale: the owl at 1.5 must end at 1.5 times sharp, the
        // others at sharp itself.
        EXPECT_FLOAT_EQ(sprites.shown_keys().front().value_or(sprite_key{}).density,
                        sharp * glm::length(after.front().to_world.x_axis));
    }
}

TEST_F(background_painting_test, the_cache_keeps_its_bound_over_any_frames_and_resizes) {
    // A fixed seed repeats the same sequence of frames, so the step named in a failure can be
    // reached again.
    std::mt19937 random(7);
    // Gives 0 to count - 1, so count must be at least 1.
    const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    const paint_kind paints[] = {label{"SUN"},          label{"FLOWER"},        label{"50 <sprite=0>"},
                                 image{picture("owl")}, image{picture("flag")}, box{rgb(0x12A5A0), 20}};
    int height = 400;
    bool on_sky = true;
    for (int step = 0; step < 400; ++step) {
        // About one frame in three changes the height by an even step from -8 (pick gives 0) to +8
        // (pick gives 8), held within 300 to 500.
        if (pick(3) == 0) height = std::clamp(height + 2 * pick(9) - 8, 300, 500);  // a drag, to and fro
        if (pick(20) == 0) on_sky = !on_sky;
        size = frame_size_for(height);
        draw_list items{item(on_sky ? sky : meadow, canvas_size)};
        for (int count = pick(12); count > 0; --count) {
            // Five scales, from 0.5 to 1.5 in steps of 0.25, so the same paint is wanted at
            // several densities.
            const float scale = 0.5f + static_cast<float>(pick(5)) * 0.25f;
            const vec2 place{pick(600) - 300, pick(1600) - 800};
            items.push_back(item(paints[pick(std::size(paints))], {260, 120}, transform::of(place, 0, vec2{scale})));
        }
        frame(items);
        // The bound is that of the current size, so after the window shrinks the cache must
        // already fit the smaller one.
        ASSERT_LE(sprites.cached_bytes(), rasteriser::cache_bound(size)) << "at frame " << step;
        // In the other frames the worker is left running, so its sprites may arrive during any
        // later frame.
        if (pick(4) == 0) {
            const test::deadline limit("the worker to paint what the frame asked for");
            sprites.wait_for_worker();  // so that the next frame takes all it asked for
        }
    }
}

TEST(paint_worker, stops_at_once_without_painting_what_is_queued) {
    std::atomic<int> painted = 0;
    // Declared outside the block so that it outlives the worker that calls its watcher, and can be
    // read after the worker has gone.
    test::held_paint first;
    {
        paint_worker worker(
            [&](const sprite_key&) {
                ++painted;
                return sprite{};
            },
            first.watch());
        std::vector<sprite_key> themes;
        for (int theme = 0; theme < 20; ++theme) themes.push_back({label{std::to_string(theme)}});
        worker.want(themes);
        const test::deadline limit("the worker to begin its first sprite");
        // The block ends right after this, destroying the worker while one sprite is in hand and
        // the others wait.
        first.await_held();  // with the rest queued behind it
    }
    // Of the 20 keys only the one in hand was begun; the other 19 were dropped with the queue.
    EXPECT_EQ(first.begun(), 1);
    EXPECT_EQ(painted, 1);
}

TEST(paint_worker, a_failure_is_logged_and_comes_back_as_a_placeholder) {
    const log_capture log;
    const sprite_key bad{label{"bad"}, {10, 10}}, odd{label{"odd"}, {10, 10}}, good{label{"good"}, {10, 10}};
    std::vector<std::pair<sprite_key, sprite>> finished;
    {
        paint_worker worker([](const sprite_key& key) {
            if (key == sprite_key{label{"bad"}, {10, 10}}) throw std::runtime_error("no memory for it");
            // An int is no std::exception, so a handler for that type alone would miss it, and an
            // exception that escapes a thread ends the whole program.
            if (key == sprite_key{label{"odd"}, {10, 10}}) throw 42;
            return sprite{bitmap({1, 1})};
        });
        worker.want({bad, odd, good});
        {
            const test::deadline limit("the worker to paint all three");
            worker.wait_until_idle();
        }
        // Moved out of the block, so the results are checked after the worker is destroyed.
        finished = worker.take_finished();
    }
    ASSERT_EQ(finished.at(0).first, bad);
    // The placeholder takes its size from the key, here 10 by 10, unlike the 1 by 1 bitmap that
    // the painter returns for the good key.
    EXPECT_EQ(finished[0].second.size(), ivec2(10, 10));
    EXPECT_FALSE(finished[0].second.image.pixels.empty());
    EXPECT_EQ(finished.at(1).first, odd);
    EXPECT_FALSE(finished[1].second.image.pixels.empty());
    EXPECT_EQ(finished.at(2).first, good);
    // Exactly two problems, in the order of the failures. The thrown int carries no message, so
    // any wording will do for the second.
    EXPECT_THAT(log.problems, testing::ElementsAre(testing::HasSubstr("no memory for it"), testing::_));
}

TEST(paint_worker, paints_a_batch_together_with_the_caller_and_keeps_its_order) {
    // The label's number becomes the sprite's width, so each result tells which key it was painted
    // from: "7" gives a bitmap 7 wide.
    const auto width_of = [](const sprite_key& key) {
        return sprite{bitmap({std::stoi(std::get<label>(key.paint).text), 1})};
    };
    paint_worker worker(width_of);
    std::vector<sprite_key> batch;
    for (int width = 1; width <= 40; ++width) batch.push_back({label{std::to_string(width)}});
    // Repeated on one worker, since it must serve batch after batch and the threads may share out
    // the keys differently each time.
    for (int round = 0; round < 3; ++round) {
        const auto painted = worker.paint_together(batch, width_of);
        ASSERT_EQ(painted.size(), batch.size());
        for (int at = 0; at < 40; ++at) EXPECT_EQ(painted[at].size().x, at + 1);
    }
}

/// Which thread takes a key is chance, so a failure is met alike on both, whatever is thrown.
TEST(paint_worker, a_failure_in_a_batch_on_either_thread_is_logged_and_comes_back_as_a_placeholder) {
    struct failure {
        const char* what;
        void (*raise)();
    };
    const failure failures[] = {{"a std::exception", [] { throw std::runtime_error("no memory for it"); }},
                                {"something else", [] { throw 42; }}};
    for (const auto& on_caller : failures) {
        for (const auto& on_worker : failures) {
            SCOPED_TRACE(std::string(on_caller.what) + " on the caller's thread, " + on_worker.what +
                         " on the worker's");
            const log_capture log;
            // Declared before the worker, whose painter writes to it, so that it is destroyed
            // after it.
            std::atomic<bool> worker_failed = false;
            paint_worker worker([&](const sprite_key&) -> sprite {
                // Must come before the raise, since nothing after a throw runs and the caller
                // would wait until the deadline.
                worker_failed = true;
                worker_failed.notify_one();
                on_worker.raise();
                return {};
            });
            const auto painted = worker.paint_together({{label{"a"}, {10, 10}}, {label{"b"}, {20, 10}}},
                                                       [&](const sprite_key&) -> sprite {
                                                           // Holds the first until the worker has taken the second.
                                                           const test::deadline limit("the worker to take one");
                                                           // Returns at once if the flag is already set, so it
                                                           // doesn't matter which thread starts first. With two
                                                           // keys and the caller held on one, the worker has to
                                                           // take the other, and each thread fails once.
                                                           worker_failed.wait(false);
                                                           on_caller.raise();
                                                           return {};
                                                       });
            ASSERT_EQ(painted.size(), 2u);
            // Sizes follow the batch's order, whichever thread failed on which key.
            EXPECT_EQ(painted[0].size(), ivec2(10, 10));
            EXPECT_EQ(painted[1].size(), ivec2(20, 10));
            EXPECT_FALSE(painted[0].image.pixels.empty());
            // Only the number is checked, as the two threads may log in either order.
            EXPECT_THAT(log.problems, testing::SizeIs(2));
        }
    }
}

TEST_F(background_painting_test, a_bad_picture_is_logged_once_by_both_threads_and_no_font_opens_while_they_run) {
    const log_capture log;
    const draw_list unknown{item(image{picture("unknown")}, {200, 200})};
    until_ready(unknown);  // painted at once
    size = frame_size_for(500);
    until_ready(unknown);  // at the new size by the worker
    EXPECT_THAT(log.problems, testing::ElementsAre(testing::HasSubstr("unknown")));
    // The fixture's rasteriser, and so its worker, is still alive here, which is when building a
    // font set must throw.
    EXPECT_THROW(font_set{}, std::logic_error);
}

}  // namespace
}  // namespace we
