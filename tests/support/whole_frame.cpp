#include "support/whole_frame.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <glm/common.hpp>
#include <ranges>

#include "scene/style.h"

namespace we::test {
namespace {

/// Cells as many to the frame's height as there are lines of small text on the screen, or more.
constexpr int cells_to_the_height = 75;
/// A cell's mean colour moves by less in any channel when a sprite shows blurred: by a lower density or a stretch.
constexpr int most_blur_difference = 40;
/// A colour laid over another is rounded to whole steps.
constexpr int rounding = 3;

int channel(std::uint32_t color, int at) {
    return static_cast<int>(color >> (8 * at) & 0xFF);
}

/// The largest difference between two colours in any of their channels.
int distance(std::uint32_t first, std::uint32_t second) {
    int largest = 0;
    for (int at = 0; at < 3; ++at) largest = std::max(largest, std::abs(channel(first, at) - channel(second, at)));
    return largest;
}

/// Whether each pixel of a frame of that size lies under one of those areas.
std::vector<bool> mask_of(const std::vector<pixel_rect>& areas, ivec2 size) {
    std::vector<bool> under(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    for (const auto& area : areas) {
        const pixel_rect inside = intersection(area, {ivec2{0}, size});
        for (int y = inside.min.y; y < inside.max.y; ++y) {
            for (int x = inside.min.x; x < inside.max.x; ++x) under[static_cast<std::size_t>(y * size.x + x)] = true;
        }
    }
    return under;
}

/// The sprite's own pixel at that place of the frame, tinted, or nothing where it does not reach.
std::optional<pixel> sprite_pixel_at(const quad& placed, vec2 place) {
    const ivec2 at = glm::floor(place);
    const auto from_frame = placed.to_frame.inverse();
    if (glm::any(glm::lessThan(at, placed.bounds.min)) || glm::any(glm::greaterThanEqual(at, placed.bounds.max)) ||
        !from_frame) {
        return std::nullopt;
    }
    const sprite& source = *placed.source;
    // The middle row and column stand for as many more as the sprite stretches.
    const ivec2 in_sprite = glm::floor((*from_frame)(place));
    ivec2 stored;
    for (int axis = 0; axis < 2; ++axis) {
        const int middle = source.middle()[axis], stretch = source.stretch[axis];
        stored[axis] = in_sprite[axis] < middle             ? in_sprite[axis]
                       : in_sprite[axis] < middle + stretch ? middle
                                                            : in_sprite[axis] - stretch;
    }
    if (glm::any(glm::lessThan(stored, ivec2{0})) || glm::any(glm::greaterThanEqual(stored, source.image.size))) {
        return std::nullopt;
    }
    const pixel own = source.image.row(stored.y)[stored.x];
    pixel tinted = 0;
    for (int at_channel = 0; at_channel < 4; ++at_channel) {
        tinted |= static_cast<pixel>(channel(own, at_channel) * channel(placed.tint, at_channel) / 255)
                  << (8 * at_channel);
    }
    return tinted;
}

/// 0xRRGGBB: a premultiplied pixel laid over a colour.
std::uint32_t laid_over(pixel over, std::uint32_t under) {
    const int alpha = channel(over, 3);
    std::uint32_t mixed = 0;
    for (int at = 0; at < 3; ++at) {
        mixed |= static_cast<std::uint32_t>(channel(over, at) + channel(under, at) * (255 - alpha) / 255) << (8 * at);
    }
    return mixed;
}

std::string describe(const draw_item& item) {
    if (const auto* text = std::get_if<label>(&item.paint)) return fmt::format("the label \"{}\"", text->text);
    if (const auto* shown = std::get_if<image>(&item.paint)) {
        return fmt::format("the picture \"{}\"", shown->source.name());
    }
    if (is_dim(item)) return "the dim";
    return fmt::format("a box of {:.0f} by {:.0f}", item.size.x, item.size.y);
}

}  // namespace

// It paints as the window does without a worker: sprites stretch while their scale changes, as in the window, but
// any other is painted for the frame that shows it, before it shows.
whole_frame_judge::whole_frame_judge(const picture_table& pictures) : whole_(pictures, rasteriser::scaling::quick) {}

std::vector<whole_frame_judge::difference> whole_frame_judge::differences(const draw_list& items,
                                                                          const bitmap& shown_frame,
                                                                          const std::vector<pixel_rect>& blurred,
                                                                          int precision) {
    if (!drawn_ || drawn_->frame().size != shown_frame.size) drawn_.emplace(shown_frame.size);
    drawn_->forget();  // drawn whole, not only where it changed
    quads_ = whole_.quads_for(items, shown_frame.size);
    drawn_->draw(quads_);
    const bitmap& whole = drawn_->frame();
    const std::vector<bool> under_blur = mask_of(blurred, whole.size);
    const int cell = std::max(whole.size.y / cells_to_the_height, 2);
    std::vector<difference> differing;
    for (int top = 0; top < whole.size.y; top += cell) {
        for (int left = 0; left < whole.size.x; left += cell) {
            const ivec2 end = glm::min(ivec2{left, top} + cell, whole.size);  // narrower at the edges
            std::array<int, 3> wanted{}, shown{};
            std::optional<ivec2> unlike;
            bool blurred_here = false;
            for (int y = top; y < end.y; ++y) {
                for (int x = left; x < end.x; ++x) {
                    const std::uint32_t want = whole.row(y)[x], got = shown_frame.row(y)[x];
                    for (int at = 0; at < 3; ++at) {
                        wanted[at] += channel(want, at);
                        shown[at] += channel(got, at);
                    }
                    if (under_blur[static_cast<std::size_t>(y * whole.size.x + x)]) {
                        blurred_here = true;
                    } else if (!unlike && distance(want, got) > precision) {
                        unlike = ivec2{x, y};
                    }
                }
            }
            if (unlike) {
                differing.push_back({vec2(*unlike) + 0.5f, whole.row(unlike->y)[unlike->x] & 0xFFFFFF,
                                     shown_frame.row(unlike->y)[unlike->x] & 0xFFFFFF});
                continue;
            }
            if (!blurred_here) continue;
            const int pixels = (end.x - left) * (end.y - top);
            std::uint32_t wanted_mean = 0, shown_mean = 0;
            for (int at = 0; at < 3; ++at) {
                wanted_mean |= static_cast<std::uint32_t>(wanted[at] / pixels) << (8 * at);
                shown_mean |= static_cast<std::uint32_t>(shown[at] / pixels) << (8 * at);
            }
            if (distance(wanted_mean, shown_mean) > most_blur_difference) {
                differing.push_back({(vec2(left, top) + vec2(end)) / 2.0f, wanted_mean, shown_mean});
            }
        }
    }
    return differing;
}

bool is_dim(const draw_item& item) {
    const auto* shape = std::get_if<box>(&item.paint);
    return shape && shape->fill == style::dimmer;
}

std::string whole_frame_judge::item_at(const draw_list& items, const difference& found) const {
    // Each sprite that gives the pixel some colour, bottom first, with its own pixel there.
    std::vector<std::pair<std::size_t, pixel>> here;
    for (std::size_t at = 0; at < quads_.size(); ++at) {
        const auto own = sprite_pixel_at(quads_[at], found.place);
        if (own && channel(*own, 3) > 0) here.emplace_back(whole_.drawn_items()[at], *own);
    }
    const auto drawn_without = [&](std::size_t item) {
        std::uint32_t drawn = 0;
        for (const auto& [each, own] : here) drawn = each == item ? drawn : laid_over(own, drawn);
        return drawn;
    };
    // What shows wrong is the topmost text or picture with some ink there, or opaque box, unless one over it was left
    // out, which a pixel that hardly differs cannot tell. A see-through box has nothing of its own to show wrong.
    const bool clear = distance(found.wanted, found.shown) > 3 * rounding;
    for (const auto& [item, own] : here | std::views::reverse) {
        if (clear && distance(drawn_without(item), found.shown) <= rounding) return describe(items[item]);
        if (!std::holds_alternative<box>(items[item].paint) || channel(own, 3) == 255) return describe(items[item]);
    }
    return here.empty() ? "the black beyond everything" : describe(items[here.back().first]);
}

}  // namespace we::test
