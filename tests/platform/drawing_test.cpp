/*
 * Draws single items and short lists of them and judges the pixels that come out. The fixture
 * writes a small picture table to a temporary folder, then offers two paths: a rasteriser turns
 * items into quads that a compositor lays on a frame, or a screenshot renderer draws them and is
 * asked for the colour at a place in the world. Expectations are colours at chosen points, the
 * bounds of the ink, or the equality of two whole frames made in different ways. The sprite cache
 * is tested by itself, without the fixture.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/input_error.h"
#include "base/log.h"
#include "platform/raster/compositor.h"
#include "platform/screenshot.h"
#include "platform/sdl/rasteriser.h"
#include "platform/window_place.h"
#include "support/faults.h"
#include "support/folders.h"

namespace we {
namespace {

// Eight bits each of red, green and blue, with the top byte clear, so that white also serves as
// the mask for the colour part of a pixel.
constexpr std::uint32_t black = 0x000000, red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, white = 0xFFFFFF;

// Full opacity and a clip as large as the canvas, so that neither affects a test unless it changes
// the item afterwards, as the dimmer does.
draw_item item(decltype(draw_item::paint) paint, vec2 size, transform placement = {}) {
    return {std::move(paint), size, placement, 1, canvas_rect()};
}

// The flag is red on its left half and blue on its right, so a wrong crop, tint or mirroring shows
// as a wrong colour. The broken entry names a file that exists but holds no picture, which is a
// different failure from a name the table lacks.
picture_table write_pictures(const test::temporary_folder& assets) {
    assets.write("pictures/flag.svg", R"(<svg width="20" height="10"><rect width="10" height="10" fill="red"/>
                                         <rect x="10" width="10" height="10" fill="blue"/></svg>)");
    assets.write("pictures/broken.png", "no picture");
    assets.write("pictures/table.json", R"({"flag": {"file": "flag.svg"}, "broken": {"file": "broken.png"},
        "owl": {"emoji": "1F989", "quartered": true}, "ui coin": {"emoji": "1FA99"}, "ui lock": {"emoji": "1F512"}, "ui gem": {"emoji": "1F48E"}})");
    return picture_table(assets.path());
}

struct drawing_test : testing::Test {
    /// One pixel to a unit.
    bitmap frame_of(const draw_list& items) {
        compositor canvas(canvas_size);
        canvas.draw(sprites.quads_for(items, canvas_size));
        return canvas.frame();
    }

    /// Where the item leaves a mark, in the world.
    rect ink_of(const draw_item& drawn) {
        auto frame = frame_of({drawn});
        // Clears the top byte of each pixel, so that the bounds depend on colour alone.
        for (auto& value : frame.pixels) value &= white;
        const auto ink = ink_bounds(frame);
        // Frame rows count downwards from the top left, while the world has its origin in the
        // middle and y pointing up. Pixel (0, 0) thus becomes (-width / 2, height / 2), and each
        // row further down lowers y by one.
        return transform{{1, 0}, {0, -1}, canvas_size * vec2{-0.5f, 0.5f}}(rect{ink.min, ink.max});
    }

    void expect_colors(const draw_item& drawn, std::initializer_list<std::pair<vec2, std::uint32_t>> expected) {
        screen.render({drawn});
        for (const auto& [place, value] : expected)
            EXPECT_EQ(screen.color_at(place), value) << place.x << "," << place.y;
    }

    // The order of these members matters: the table is read from the folder, and the two renderers
    // are made from the table, so each must be declared after what it uses.
    test::temporary_folder assets;
    picture_table pictures = write_pictures(assets);
    screenshot_renderer screen{pictures};
    rasteriser sprites{pictures, rasteriser::scaling::exact};
};

TEST_F(drawing_test, boxes_have_corners_edges_and_borders_however_they_are_placed) {
    // The card reaches 200 to each side and 100 up and down. The point (196, 0) lies in the 8 wide
    // border, and (0, -80) in the 30 high edge at the bottom. The corner's circle is centred at
    // (-140, 40), so (-195, 95) is about 78 away from it, beyond the radius of 60, and stays
    // black.
    const box card{
        .fill = rgb(red), .radius = 60, .edge = 30, .edge_color = rgb(green), .border = 8, .border_color = rgb(blue)};
    // Moved and turned, mirrored, and turned and doubled in size. The sampled points go through
    // the same placement as the card, so one list of expectations serves them all.
    for (const auto& placement : {transform{}, transform::of({50, -70}, 30, {1, 1}), transform::of({}, 0, {-1.5f, -1}),
                                  transform::of({}, 90, {2, 2})}) {
        expect_colors(item(card, {400, 200}, placement), {{placement({0, 80}), red},
                                                          {placement({0, -80}), green},
                                                          {placement({196, 0}), blue},
                                                          {placement({-195, 95}), black},
                                                          {placement({0, 105}), black}});
    }
}

TEST_F(drawing_test, a_huge_dimmer_is_faded_clipped_and_stored_small) {
    auto dimmer = item(box{}, {50'000, 50'000});
    dimmer.opacity = 0.2f;
    dimmer.clip = {{0, 0}, {100, 100}};
    // White at an opacity of 0.2 over black gives 255 * 0.2 = 51, which is 0x33 in each channel.
    // The two black points lie 5 units outside the clip, though well within the box.
    expect_colors(dimmer, {{{50, 50}, 0x333333}, {{50, -5}, black}, {{105, 50}, black}});
    // At its full size the box would take 2.5 thousand million pixels. A plain fill looks the same
    // everywhere, so a tiny sprite stretched over the quad has to do.
    EXPECT_LT(sprites.quads_for({dimmer}, canvas_size).at(0).source->image.pixels.size(), 100u);
}

TEST_F(drawing_test, pictures_fit_fill_mirror_and_take_a_tint) {
    const picture flag("flag");
    // Fitted into the square, the 20 by 10 flag becomes 400 by 200 and ends at y = 100, which
    // leaves (100, 150) black.
    expect_colors(item(image{flag}, {400, 400}), {{{-100, 0}, red}, {{100, 0}, blue}, {{100, 150}, black}});
    // Filling scales the flag to 800 by 400 and crops its sides, so (100, 150) is now blue. The
    // corner's circle is centred at (100, 100) with radius 100, and (195, 195) is about 134 away
    // from it.
    expect_colors(item(image{flag, {}, true, 100}, {400, 400}), {{{100, 150}, blue}, {{195, 195}, black}});
    // A tint multiplies: blue times blue stays blue, and red times blue is black. Mirroring has
    // brought the blue half to the left.
    expect_colors(item(image{flag, rgb(blue)}, {400, 400}, transform::of({}, 0, {-1, 1})),
                  {{{-100, 0}, blue}, {{100, 0}, black}});
}

TEST_F(drawing_test, quarters_tile_into_the_whole_picture) {
    const auto quarter = [](const char* name, vec2 place) {
        return item(image{picture(name)}, {128, 128}, {.origin = place});
    };
    // Centres 64 from the middle make the four squares of 128 meet exactly and cover 256 by 256.
    // The suffixes run from the upper left to the lower right, row by row. Comparing every pixel
    // with the whole picture would reveal a seam or a shift.
    const auto tiled = frame_of({quarter("owl-1", {-64, 64}), quarter("owl-2", {64, 64}), quarter("owl-3", {-64, -64}),
                                 quarter("owl-4", {64, -64})});
    const auto whole = item(image{picture("owl")}, {256, 256});
    EXPECT_TRUE(tiled.pixels == frame_of({whole}).pixels);
    EXPECT_NEAR(ink_of(whole).size().y, 256, 4);
}

TEST_F(drawing_test, a_bad_picture_is_visible_and_logged_once) {
    for (const char* name : {"unknown", "broken"}) {
        const log_capture log;
        EXPECT_FALSE(ink_of(item(image{picture(name)}, {100, 100})).empty());
        // Another size needs another sprite, yet must not bring a second complaint about the same
        // name.
        EXPECT_FALSE(ink_of(item(image{picture(name)}, {200, 200})).empty());
        EXPECT_THAT(log.problems, testing::ElementsAre(testing::HasSubstr(name)));
    }
}

TEST_F(drawing_test, labels_fit_their_object_and_are_centred_or_aligned) {
    for (const char* text : {"WATERMELON", "50 <sprite=0> FOR EACH"}) {
        // A text size of 200 is far too large for a box 60 high, so the label must be shrunk until
        // its ink is 370 to 400 wide.
        const rect ink = ink_of(item(label{text, 200, {}}, {400, 60}));
        EXPECT_NEAR(ink.size().x, 385, 15) << text;
        EXPECT_NEAR(ink.center().x, 0, 3) << text;
        EXPECT_NEAR(ink.center().y, 0, 2) << text;
    }
    // At size 50 the word is much narrower than its box, so its ink touches one side only if the
    // alignment is obeyed.
    EXPECT_NEAR(ink_of(item(label{"HI", 50, {}, font::rounded, text_align::left}, {400, 60})).min.x, -200, 6);
    EXPECT_NEAR(ink_of(item(label{"HI", 50, {}, font::rounded, text_align::right}, {400, 60})).max.x, 200, 6);
}

TEST_F(drawing_test, inline_pictures_are_a_coin_a_lock_and_a_gem) {
    const log_capture log;
    std::vector<std::vector<std::uint32_t>> drawn;
    // Both ways of writing the tag are covered. An empty log at the end shows that every number
    // led to an entry of the picture table.
    for (const char* text : {"<sprite=0>", "<sprite index=1>", "<sprite=3>"}) {
        const auto frame = frame_of({item(label{text, 80, {}}, {200, 100})});
        EXPECT_FALSE(ink_bounds(frame).empty()) << text;
        drawn.push_back(frame.pixels);
    }
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_NE(drawn[1], drawn[2]);
    EXPECT_THAT(log.problems, testing::IsEmpty());
}

TEST_F(drawing_test, labels_join_arabic_letters_and_take_them_from_the_plain_font) {
    const auto apart = frame_of({item(label{"لگ", 80, {}}, {400, 200})});
    // The expected text spells out the joined shapes: U+FEDE is the final form of lam and U+FB94
    // the initial form of gaf. The first letter of the string thus gets the shape that ends a
    // word, and the second the shape that begins one.
    EXPECT_TRUE(apart.pixels == frame_of({item(label{"\uFEDE\uFB94", 80, {}, font::plain}, {400, 200})}).pixels);
}

TEST_F(drawing_test, redrawing_only_the_change_gives_the_same_frame) {
    const auto background = item(box{.fill = rgb(blue), .bottom_fill = rgb(green)}, canvas_size);
    const auto veil = item(box{rgb(red, 0.5f)}, {600, 600});
    const auto word = [](float x) { return item(label{"SUN"}, {200, 100}, transform::of({x, 0}, x, {1, 1})); };
    const ivec2 size = frame_size_for(400);
    compositor kept(size);
    // The first frame is drawn before the loop, so that the first list in it is already a change
    // to something and not a full drawing.
    kept.draw(sprites.quads_for({background, veil}, size));
    // In turn a word is put under the translucent veil, moved and turned there, and raised above
    // the veil; then word and veil go. Blending over stale pixels, or in the wrong order, would
    // make the kept frame differ from the fresh one.
    for (const draw_list& items : {draw_list{background, word(0), veil},
                                   {background, word(40), veil},
                                   {background, veil, word(40)},
                                   {background}}) {
        const auto quads = sprites.quads_for(items, size);
        compositor fresh(size);
        fresh.draw(quads);
        EXPECT_LT(kept.draw(quads).size().y, size.y / 2);
        EXPECT_TRUE(kept.frame().pixels == fresh.frame().pixels);
        // The same quads again change nothing, so the redrawn area is empty.
        EXPECT_TRUE(kept.draw(quads).empty());
    }
}

TEST_F(drawing_test, a_changing_scale_reuses_one_sprite_and_a_resting_one_is_painted_sharp) {
    rasteriser quick(pictures, rasteriser::scaling::quick);
    const auto sprite_at = [&](float scale) {
        const auto owl = item(image{picture("owl")}, {100, 100}, transform::of({}, 0, vec2{scale}));
        return quick.quads_for({owl}, canvas_size).at(0).source;
    };
    EXPECT_EQ(sprite_at(1.5f), sprite_at(1.7f));
    // The order of these calls is what is tested. The first request at scale 2 is answered with
    // the sprite of 100 pixels at hand, which is provisional. The second finds the scale
    // unchanged, so the owl is painted at 100 * 2 = 200 pixels.
    EXPECT_EQ(sprite_at(2)->size().x, 100);
    EXPECT_TRUE(quick.provisional());
    EXPECT_EQ(sprite_at(2)->size().x, 200);
    EXPECT_FALSE(quick.provisional());
}

TEST(sprite_cache, forgets_the_oldest_but_what_is_on_show_and_keeps_what_it_holds_when_given_a_key_twice) {
    sprite_cache cache;
    const auto key = [](const char* text) { return sprite_key{label{text}}; };
    // Each bitmap takes 100 * 100 * 4 = 40,000 bytes, so the five together hold at least 200,000.
    cache.add(key("on show oldest"), {bitmap({100, 100})});
    // Holding the sprite outside the cache does not protect its entry; only the list of keys given
    // to trim does that.
    const auto held_elsewhere = cache.add(key("held elsewhere"), {bitmap({100, 100})});
    for (const char* text : {"used again", "oldest free", "newer"}) cache.add(key(text), {bitmap({100, 100})});
    EXPECT_TRUE(cache.find_at_any_density({label{"used again"}, {}, 2}).first);  // a stand-in is a use too
    // The limit leaves room for three of the five. The one on show stays in spite of its age, and
    // the two that go are the least recently used of the others.
    cache.trim(125'000, {key("on show oldest")});
    EXPECT_FALSE(cache.holds(key("held elsewhere")));
    EXPECT_FALSE(cache.holds(key("oldest free")));
    EXPECT_TRUE(cache.holds(key("newer")));
    EXPECT_TRUE(cache.holds(key("used again")));
    // A limit of nought cannot be met while a sprite is on show: that one stays, about 40,000
    // bytes, and all others go.
    cache.trim(0, {key("on show oldest")});
    EXPECT_TRUE(cache.find(key("on show oldest")));
    EXPECT_FALSE(cache.find(key("newer")));
    EXPECT_LT(cache.bytes(), 50'000u);
    const std::size_t bytes = cache.bytes();
    const test::expected_faults faults;
    for (int twice = 0; twice < 2; ++twice) {
        // The bitmap of one pixel is dropped and the sprite already held is returned. The second
        // attempt adds no further line to the faults.
        EXPECT_EQ(cache.add(key("on show oldest"), {bitmap({1, 1})})->size(), ivec2(100, 100));
    }
    EXPECT_THAT(faults.lines, testing::ElementsAre(testing::HasSubstr("twice")));
    EXPECT_EQ(cache.find(key("on show oldest"))->size(), ivec2(100, 100));
    EXPECT_EQ(cache.bytes(), bytes);
}

TEST_F(drawing_test, saves_a_png_and_says_what_is_missing) {
    screen.save_png(assets.path() / "shot.png");
    EXPECT_TRUE(read_file(assets.path() / "shot.png").starts_with("\x89PNG"));
    // Saving does not create the folder it is pointed at, but reports the failure as an input
    // error.
    EXPECT_THROW(screen.save_png(assets.path() / "absent" / "shot.png"), input_error);
    EXPECT_THAT([&] { font_set{assets.path()}; },
                testing::ThrowsMessage<input_error>(testing::HasSubstr("fonts-quicksand")));
}

}  // namespace
}  // namespace we
