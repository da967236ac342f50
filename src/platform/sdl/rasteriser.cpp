#include "platform/sdl/rasteriser.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <utility>

namespace we {
namespace {

constexpr std::size_t cached_frames = 2;  ///< the cache holds as many bytes as so many whole frames
constexpr float longest_painted_side = 4096;
constexpr float scale_steps = 4096;  ///< scales closer than one step are the same but for rounding errors
/// A new background shows at once at this share of its density, which paints in a quarter of the time, and sharp once
/// the worker has painted it: a frame or two later.
constexpr float draft_share = 0.5f;
/// While the frame's size changes, sprites are stretched; they are painted anew once it has kept still for so long.
constexpr std::chrono::milliseconds resize_pause{150};

/// The colour that is applied when a sprite is drawn, so that fading it paints nothing new.
color take_tint(box&) {
    return {};
}

color take_tint(image& shown) {
    return std::exchange(shown.tint, {});
}

color take_tint(label& shown) {
    return {.a = std::exchange(shown.ink.a, 1.0f)};
}

/// Whether its sprite is small whatever its size.
bool is_stretchable(const draw_item& item) {
    const auto* shape = std::get_if<box>(&item.paint);
    return shape && !shape->dashed && !shape->bottom_fill;
}

vec2 nearest_whole(vec2 place) {
    constexpr float past_half = 0.501f;  // keeps rounding errors from deciding a tie
    return glm::floor(place + past_half);
}

/// A sprite that is drawn upright at its own size is moved onto whole pixels, where it stays sharp.
transform snapped(const transform& placed) {
    const transform whole{glm::round(placed.x_axis), glm::round(placed.y_axis), nearest_whole(placed.origin)};
    const auto stays = [](vec2 axis, vec2 whole_axis) {
        return glm::length(whole_axis) == 1 && glm::distance(axis, whole_axis) < 0.001f;
    };
    return stays(placed.x_axis, whole.x_axis) && stays(placed.y_axis, whole.y_axis) ? whole : placed;
}

/// The pixels that an area in the frame touches, within the clip.
pixel_rect pixels_of(const rect& area, const rect& clip) {
    const rect visible = intersection({glm::floor(area.min), glm::ceil(area.max)}, clip);
    return visible.empty() ? pixel_rect{} : pixel_rect{glm::round(visible.min), glm::round(visible.max)};
}

pixel_rect bounds_of(const quad& placed, const rect& clip) {
    return pixels_of(placed.to_frame(rect{vec2{0}, placed.source->size()}), clip);
}

}  // namespace

rasteriser::rasteriser(const picture_table& pictures, scaling mode, painting where, paint_worker::begin_watch watch)
    : mode_(mode), painter_(pictures, reported_) {
    if (where == painting::in_background) {
        // Made here, with its own fonts, before its thread starts.
        worker_ = std::make_unique<paint_worker>([painter = std::make_shared<sprite_painter>(pictures, reported_)](
                                                     const sprite_key& key) { return painter->paint(key); },
                                                 std::move(watch));
    }
}

std::size_t rasteriser::cache_bound(ivec2 frame_size) {
    return cached_frames * static_cast<std::size_t>(frame_size.x) * static_cast<std::size_t>(frame_size.y) *
           sizeof(pixel);
}

std::vector<quad> rasteriser::quads_for(const draw_list& items, ivec2 frame_size) {
    const float pixels_per_unit = static_cast<float>(frame_size.y) / canvas_size.y;
    const transform to_frame{{pixels_per_unit, 0}, {0, -pixels_per_unit}, vec2(frame_size) / 2.0f};
    if (worker_) {
        for (auto& [key, painted] : worker_->take_finished()) {
            if (!cache_.holds(key)) cache_.add(key, std::move(painted));
        }
    }
    provisional_ = false;
    std::set<float> scales;
    std::vector<std::optional<plan>> plans;
    for (const auto& item : items) {
        if (!(item.size.x > 0 && item.size.y > 0)) {
            plans.emplace_back();
            continue;
        }
        auto key = key_for(item, pixels_per_unit, scales);
        const color tint = std::visit([](auto& paint) { return take_tint(paint); }, key.paint);
        plans.push_back(plan_for(item, std::move(key)));
        plans.back()->tint = tint;
    }
    paint_missing(plans);

    std::vector<quad> quads;
    std::vector<sprite_key> wanted;
    shown_keys_.clear();
    blurred_.clear();
    drawn_items_.clear();
    for (std::size_t at = 0; at < items.size(); ++at) {
        const auto& item = items[at];
        if (!plans[at]) {
            shown_keys_.emplace_back();
            continue;
        }
        auto& [shown, sharp, tint] = *plans[at];
        shown_keys_.push_back(shown);
        const bool blurred = sharp.has_value();
        if (sharp) {
            provisional_ = true;
            if (std::ranges::count(wanted, *sharp) == 0) wanted.push_back(std::move(*sharp));
        }
        const auto source = cache_.find(shown);
        if (source->image.pixels.empty()) continue;

        const float density = shown.density;
        const transform from_pixels{{1 / density, 0}, {0, -1 / density}};
        quad placed{source, snapped(to_frame * item.to_world * from_pixels * transform{.origin = source->corner}),
                    to_pixel(tint.with_alpha(tint.a * item.opacity))};
        placed.bounds = intersection(bounds_of(placed, to_frame(item.clip)), {ivec2{0}, frame_size});
        if (placed.bounds.empty()) continue;
        // A sprite of another density may reach less far than the sharp one.
        if (blurred) {
            blurred_.push_back(enclosing(placed.bounds, pixels_of(to_frame(item.covered()), to_frame(item.clip))));
        }
        drawn_items_.push_back(at);
        quads.push_back(std::move(placed));
    }
    first_frame_ = false;
    last_scales_ = std::move(scales);
    const auto now = std::chrono::steady_clock::now();
    if (frame_size != last_frame_size_) resized_at_ = now;
    last_frame_size_ = frame_size;
    if (worker_) worker_->want(now - resized_at_ < resize_pause ? std::vector<sprite_key>{} : std::move(wanted));
    std::vector<sprite_key> on_show = std::exchange(last_shown_, {});
    for (const auto& shown : shown_keys_) {
        if (shown) last_shown_.push_back(*shown);
    }
    on_show.insert(on_show.end(), last_shown_.begin(), last_shown_.end());
    cache_.trim(cache_bound(frame_size), on_show);
    return quads;
}

rasteriser::plan rasteriser::plan_for(const draw_item& item, sprite_key key) {
    // The first frame is painted whole, and a box is quick to paint. After it, a sprite held at another density shows
    // stretched, and a new background shows at once at a lower density, while the worker paints them sharp.
    if (!worker_ || first_frame_ || std::holds_alternative<box>(key.paint) || cache_.holds(key)) return {key};
    sprite_key shown = key;
    if (const auto [held, density] = cache_.find_at_any_density(key); held) {
        shown.density = density;
    } else if (is_background(item)) {
        shown.density *= draft_share;
    } else {
        return {key};
    }
    return {shown, std::move(key)};
}

void rasteriser::paint_missing(const std::vector<std::optional<plan>>& plans) {
    std::vector<sprite_key> missing;
    for (const auto& each : plans) {
        if (each && !cache_.holds(each->shown) && std::ranges::count(missing, each->shown) == 0) {
            missing.push_back(each->shown);
        }
    }
    std::vector<sprite> painted;
    if (worker_ && missing.size() > 1) {
        painted = worker_->paint_together(missing, paint_);
    } else {
        for (const auto& key : missing) painted.push_back(paint_safely(paint_, key));
    }
    for (std::size_t at = 0; at < missing.size(); ++at) cache_.add(missing[at], std::move(painted[at]));
}

sprite_key rasteriser::key_for(const draw_item& item, float pixels_per_unit, std::set<float>& scales) {
    const float longer_axis = std::max(glm::length(item.to_world.x_axis), glm::length(item.to_world.y_axis));
    float scale = std::max(std::round(longer_axis * scale_steps), 1.0f) / scale_steps;
    scales.insert(scale);
    if (mode_ == scaling::quick && scale != 1 && !last_scales_.contains(scale)) {
        scale = 1;
        provisional_ = true;
    }
    float density = pixels_per_unit * scale;
    if (!is_stretchable(item)) density = std::min(density, longest_painted_side / std::max(item.size.x, item.size.y));
    return {item.paint, item.size, density};
}

}  // namespace we
