#include "play/small_letters.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "base/text.h"
#include "platform/window_place.h"
#include "playtest/targets.h"

namespace we {

namespace {

/// The lowest of the heights that the game opens at on the desktops it is made for: a laptop's 1366×768 less a
/// panel, and 1920×1080.
int reading_height() {
    const pixel_rect full_hd{{0, 0}, {1920, 1080}};
    return std::min(opening_place(usual_desktop, usual_border).size().y, opening_place(full_hd, usual_border).size().y);
}

/// Texts whose screens have no room yet for 11 px letters in a laptop's window, by a part of their path, and the
/// least that each is allowed, on every screen or on one.
struct short_text {
    std::string_view path_part;
    float least_pixels;
    std::string_view where = "";
};
constexpr short_text still_short[] = {
    // "MISCELLANEOUS", one word of thirteen letters on a card a third of the popup wide.
    {"/others_button/title", 10},
    // A long clue word inside the picture of a pack's item, which is as wide as the item's art.
    {"/3 clues/clue", 10},
};

float least_pixels_of(const std::string& path, std::string_view shown_in) {
    constexpr float smallest_pixels = 11;
    for (const auto& [part, least, where] : still_short) {
        if (path.find(part) != std::string::npos && (where.empty() || shown_in == where)) return least;
    }
    return smallest_pixels;
}

/// Texts that read no smaller than a sibling: their names.
struct as_large_as {
    std::string_view name;
    std::string_view sibling;
};
constexpr as_large_as siblings[] = {
    // The pack's number above a pack's or a topic's preview, and its progress under it.
    {"title_pack_details", "pack_details"},
    // The privacy page's data folder, and the text that leads to it.
    {"folder", "text"},
};

/// The texts of a solved row's tiles, its signs left out.
std::vector<node> tile_texts(node row) {
    std::vector<node> texts;
    for (const node& tile : row.children()) {
        const node text = tile.find_child("Text");
        if (tile.name() != "sign" && text && text.visible() && !text.text().empty()) texts.push_back(text);
    }
    return texts;
}

}  // namespace

void small_letters::look_at_shelf(node row, std::string_view where, int height) {
    constexpr float least_share = 0.95f;
    const auto texts = tile_texts(row);
    float largest = 0;
    for (const node& text : texts) largest = std::max(largest, sizes_.pixels(text, height));
    for (const node& text : texts) {
        const float pixels = sizes_.pixels(text, height);
        if (pixels < least_share * largest) {
            found_.insert(fmt::format("{}: {} \"{}\" is {:.1f} px tall beside letters of {:.1f} px", where, text.path(),
                                      text.text(), pixels, largest));
        }
    }
}

void small_letters::look_beside(node object, std::string_view where, int height) {
    constexpr float rounding = 0.05f;
    for (const auto& [name, sibling_name] : siblings) {
        const node sibling =
            object.name() == name && object.parent() ? object.parent().find_child(sibling_name) : node{};
        if (!sibling || !sibling.visible() || seen_opacity(sibling) <= 0) continue;
        const float pixels = sizes_.pixels(object, height);
        const float sibling_pixels = sizes_.pixels(sibling, height);
        if (pixels < sibling_pixels - rounding) {
            found_.insert(fmt::format("{}: {} \"{}\" is {:.1f} px tall beside {:.1f} px", where, object.path(),
                                      object.text(), pixels, sibling_pixels));
        }
    }
}

/// Tiles of a row or a grid, which are tapped too, hold words that fit their squares, not captions.
bool is_tile(node object) {
    constexpr std::string_view tiles[] = {"square ", "part "};
    return std::ranges::any_of(tiles, [&](std::string_view tile) { return object.name().starts_with(tile); });
}

/// Buttons of one size in one screen or popup, which a player reads as a set: where they are, and their size.
std::string set_of(node button) {
    const auto steps = split(button.path(), '/');
    const vec2 size = button.size() * button.to_world().y_axis.y;
    return fmt::format("{}/{} {:.0f}x{:.0f}", steps[0], steps.size() > 1 ? steps[1] : "", size.x, size.y);
}

void small_letters::look_at_captions(const std::vector<node>& shown, std::string_view where, int height) {
    // Much smaller, as a longer caption that shrinks to fit its button is.
    constexpr float least_share = 0.85f;
    std::map<std::string, std::vector<std::pair<node, float>>> sets;
    for (const node& object : shown) {
        const node caption = object.tappable() && !is_tile(object) ? object.find_child("Text") : node{};
        if (!caption || !caption.visible() || seen_opacity(caption) <= 0) continue;
        const float pixels = sizes_.pixels(caption, height);
        if (pixels > 0) sets[set_of(object)].emplace_back(caption, pixels);
    }
    for (const auto& [set, captions] : sets) {
        const float largest = std::ranges::max(captions, {}, [](const auto& each) { return each.second; }).second;
        for (const auto& [caption, pixels] : captions) {
            if (pixels >= least_share * largest) continue;
            found_.insert(fmt::format("{}: {} \"{}\" is {:.1f} px tall beside captions of {:.1f} px", where,
                                      caption.path(), caption.text(), pixels, largest));
        }
    }
}

void small_letters::look_at(node root, std::string_view where) {
    constexpr float rounding = 0.05f;
    static const int height = reading_height();
    const auto shown = shown_objects(root);
    look_at_captions(shown, where, height);
    for (const node& object : shown) {
        const float pixels = sizes_.pixels(object, height);
        if (pixels > 0 && pixels < least_pixels_of(object.path(), where) - rounding && seen_opacity(object) > 0) {
            found_.insert(
                fmt::format("{}: {} \"{}\" is only {:.1f} px tall", where, object.path(), object.text(), pixels));
        }
        if (object.name() == "solved row") look_at_shelf(object, where, height);
        if (seen_opacity(object) > 0) look_beside(object, where, height);
    }
}

std::string small_letters::found() const {
    return join({found_.begin(), found_.end()}, "\n");
}

}  // namespace we
