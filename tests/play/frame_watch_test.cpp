#include "play/frame_watch.h"

#include "play/play_test.h"

namespace we {
namespace {

/// Changes what a frame shows, given the frame before, as a faulty window would.
using fault = void (*)(draw_list& items, const draw_list& before);

bool is_background(const draw_item& item) {
    return std::holds_alternative<image>(item.paint) && item.size.x >= canvas_size.x && item.size.y >= canvas_size.y;
}

bool showed(const draw_list& before, const label& text) {
    return std::ranges::any_of(before, [&](const draw_item& item) {
        const auto* shown = std::get_if<label>(&item.paint);
        return shown && shown->text == text.text;
    });
}

bool showed(const draw_list& before, const image& picture) {
    return std::ranges::any_of(before, [&](const draw_item& item) {
        const auto* shown = std::get_if<image>(&item.paint);
        return shown && shown->source == picture.source;
    });
}

/// A label that was not in the frame before shows nothing, for a frame.
void blank_new_labels(draw_list& items, const draw_list& before) {
    for (auto& item : items) {
        auto* text = std::get_if<label>(&item.paint);
        if (text && !showed(before, *text)) text->text.clear();
    }
}

/// A label whose words change shows those of the frame before, for a frame.
void stale_texts(draw_list& items, const draw_list& before) {
    for (std::size_t at = 0; at < std::min(items.size(), before.size()); ++at) {
        auto* text = std::get_if<label>(&items[at].paint);
        const auto* old = std::get_if<label>(&before[at].paint);
        if (text && old && items[at].to_world == before[at].to_world) text->text = old->text;
    }
}

/// A new theme's picture shows the old theme's, for a frame.
void old_theme_pictures(draw_list& items, const draw_list& before) {
    const auto old = std::ranges::find_if(before, is_background);
    if (old == before.end()) return;
    for (auto& item : items) {
        if (is_background(item)) std::get<image>(item.paint).source = std::get<image>(old->paint).source;
    }
}

/// A picture that was not in the frame before is left out, for a frame.
void missing_new_pictures(draw_list& items, const draw_list& before) {
    std::erase_if(items, [&](const draw_item& item) {
        const auto* picture = std::get_if<image>(&item.paint);
        return picture && !is_background(item) && !showed(before, *picture);
    });
}

struct planted {
    const char* what;
    fault change;
    const char* named;  ///< in the fault noted

    friend void PrintTo(const planted& shown, std::ostream* out) { *out << shown.what; }
};

struct frame_watch_test : play_test, testing::WithParamInterface<planted> {
    /// Draws each frame from the items that the fault makes of it, as its own window would.
    void plant(fault change) {
        watch->plant = [this, change](const draw_list& items, std::vector<quad>) {
            draw_list shown = items;
            if (change && !before.empty()) change(shown, before);
            before = items;
            return faulty.quads_for(shown, frame_watch::frame_size);
        };
    }

    /// New words and pictures all over the screen: a theme, a popup of themes, and a language.
    void change_theme_and_language() {
        press({"theme_button", "lagoon", "winter", "meadow", "ok_btn"});
        press({"language_button", "farsi", "select_language", "play_button", "item 1"});
        game->return_to_menu();
    }

    const picture_table pictures{test::shipped_assets()};
    /// Made before the watch's worker starts and closed after it ends, as fonts may be opened and closed only then.
    rasteriser faulty{pictures, rasteriser::scaling::quick};
    draw_list before;
    std::optional<frame_watch> watch;
};

/// Every fault shows for a frame only, where something changes, and must still be counted. Without one, the same
/// frames drawn apart are whole.
TEST_P(frame_watch_test, counts_each_planted_fault_and_nothing_else) {
    start();
    watch.emplace(*game, options.assets);
    plant(GetParam().change);
    change_theme_and_language();
    if (GetParam().change) {
        EXPECT_THAT(watch->faults, testing::Contains(testing::HasSubstr(GetParam().named)));
    } else {
        EXPECT_THAT(watch->faults, testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, frame_watch_test,
                         testing::Values(planted{"blank_label", blank_new_labels, "the label"},
                                         planted{"stale_text", stale_texts, "the label"},
                                         planted{"old_theme", old_theme_pictures, "the picture \"theme_"},
                                         planted{"missing_picture", missing_new_pictures, "the picture"},
                                         planted{"none", nullptr, ""}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace we
