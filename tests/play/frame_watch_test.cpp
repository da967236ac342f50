#include "play/frame_watch.h"

#include "play/play_test.h"

namespace we {
namespace {

/// The frames before, as the game drew the one and as the faulty window showed the other.
struct frames_before {
    draw_list drawn;
    draw_list shown;
};

/// Changes what a frame shows, given the frames before, as a faulty window would.
using fault = void (*)(draw_list& items, const frames_before& before);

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

/// The text of a label in the same place in that frame, if any.
const label* label_in_place(const draw_list& frame, const draw_item& item) {
    for (const auto& each : frame) {
        const auto* text = std::get_if<label>(&each.paint);
        if (text && each.to_world == item.to_world && each.size == item.size) return text;
    }
    return nullptr;
}

bool is_number(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; });
}

/// One pixel of the frame that the watch shows, in the world.
const float pixel = canvas_size.y / static_cast<float>(frame_watch::frame_size.y);

/// The smallest item of that paint, if it is no more than 16 pixels long.
template <class paint>
draw_list::iterator smallest(draw_list& items) {
    auto found = items.end();
    float shortest = 16 * pixel;
    for (auto at = items.begin(); at != items.end(); ++at) {
        const vec2 size = at->covered().size();
        if (!std::holds_alternative<paint>(at->paint) || std::max(size.x, size.y) > shortest) continue;
        shortest = std::max(size.x, size.y);
        found = at;
    }
    return found;
}

/// A label that was not in the frame before shows nothing, for a frame.
void blank_new_labels(draw_list& items, const frames_before& before) {
    for (auto& item : items) {
        auto* text = std::get_if<label>(&item.paint);
        if (text && !showed(before.drawn, *text)) text->text.clear();
    }
}

/// A label whose words change shows those of the frame before, for a frame.
void stale_texts(draw_list& items, const frames_before& before) {
    for (std::size_t at = 0; at < std::min(items.size(), before.drawn.size()); ++at) {
        auto* text = std::get_if<label>(&items[at].paint);
        const auto* old = std::get_if<label>(&before.drawn[at].paint);
        if (text && old && items[at].to_world == before.drawn[at].to_world) text->text = old->text;
    }
}

/// A number shows its value before its latest change, and goes on showing it once it keeps still: 818 for 820.
void stale_numbers(draw_list& items, const frames_before& before) {
    for (auto& item : items) {
        auto* text = std::get_if<label>(&item.paint);
        if (!text || !is_number(text->text)) continue;
        const label* drawn = label_in_place(before.drawn, item);
        const label* shown = label_in_place(before.shown, item);
        if (drawn && drawn->text != text->text) {
            text->text = drawn->text;
        } else if (shown && is_number(shown->text)) {
            text->text = shown->text;
        }
    }
}

/// A new theme's picture shows the old theme's, for a frame.
void old_theme_pictures(draw_list& items, const frames_before& before) {
    const auto old = std::ranges::find_if(before.drawn, is_background);
    if (old == before.drawn.end()) return;
    for (auto& item : items) {
        if (is_background(item)) std::get<image>(item.paint).source = std::get<image>(old->paint).source;
    }
}

/// A picture that was not in the frame before is left out, for a frame.
void missing_new_pictures(draw_list& items, const frames_before& before) {
    std::erase_if(items, [&](const draw_item& item) {
        const auto* picture = std::get_if<image>(&item.paint);
        return picture && !is_background(item) && !showed(before.drawn, *picture);
    });
}

/// The dims under popups are left out.
void missing_dims(draw_list& items, const frames_before&) {
    std::erase_if(items, test::is_dim);
}

/// The smallest item of that paint is left out of every frame: a digit, a dot, an icon.
template <class paint>
void blank_smallest(draw_list& items, const frames_before&) {
    if (const auto found = smallest<paint>(items); found != items.end()) items.erase(found);
}

/// The smallest label of every frame shows a pixel to the right.
void moved_smallest_label(draw_list& items, const frames_before&) {
    if (const auto found = smallest<label>(items); found != items.end()) found->to_world.origin.x += pixel;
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
            if (change && !before.drawn.empty()) change(shown, before);
            before = {items, shown};
            return faulty.quads_for(shown, frame_watch::frame_size);
        };
    }

    /// New words, pictures and numbers all over the screen: a theme, a popup of themes, a level won with its
    /// coins flying into the balance, and a language.
    void change_theme_coins_and_language() {
        press({"theme_button", "lagoon", "winter", "meadow", "ok_btn"});
        press({"play_button", "item 1", "play", "play"});
        game->solve();
        press("claim_level_s_reward_button");
        game->return_to_menu();
        press({"language_button", "farsi", "select_language", "play_button", "item 1"});
        game->return_to_menu();
    }

    const picture_table pictures{test::shipped_assets()};
    /// Made before the watch's worker starts and closed after it ends, as fonts may be opened and closed only then.
    rasteriser faulty{pictures, rasteriser::scaling::quick};
    frames_before before;
    std::optional<frame_watch> watch;
};

/// Every fault shows for a frame only, where something changes, or is a small one that lasts, and must still be
/// counted. Without one, the same frames drawn apart are whole.
TEST_P(frame_watch_test, counts_each_planted_fault_and_nothing_else) {
    start();
    watch.emplace(*game, options.assets);
    plant(GetParam().change);
    change_theme_coins_and_language();
    if (GetParam().change) {
        EXPECT_THAT(watch->faults, testing::Contains(testing::HasSubstr(GetParam().named)));
    } else {
        EXPECT_THAT(watch->faults, testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, frame_watch_test,
                         testing::Values(planted{"blank_label", blank_new_labels, "the label"},
                                         planted{"stale_text", stale_texts, "the label"},
                                         planted{"stale_number", stale_numbers, "the label"},
                                         planted{"old_theme", old_theme_pictures, "the picture \"theme_"},
                                         planted{"missing_picture", missing_new_pictures, "the picture"},
                                         planted{"missing_dim", missing_dims, "the dim"},
                                         planted{"small_label_left_out", blank_smallest<label>, "the label"},
                                         planted{"small_box_left_out", blank_smallest<box>, "a box"},
                                         planted{"small_picture_left_out", blank_smallest<image>, "the picture"},
                                         planted{"label_a_pixel_off", moved_smallest_label, "the label"},
                                         planted{"none", nullptr, ""}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace we
