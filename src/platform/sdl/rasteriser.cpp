#include "platform/sdl/rasteriser.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <utility>

namespace we {
namespace {

constexpr std::size_t cached_frames = 3;  ///< the cache holds as many bytes as so many whole frames
constexpr float longest_painted_side = 4096;
constexpr float scale_steps = 4096;  ///< scales closer than one step are the same but for rounding errors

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

pixel_rect bounds_of(const quad& placed, const rect& clip) {
    const rect covered = placed.to_frame(rect{vec2{0}, placed.source->size()});
    const rect visible = intersection({glm::floor(covered.min), glm::ceil(covered.max)}, clip);
    return visible.empty() ? pixel_rect{} : pixel_rect{glm::round(visible.min), glm::round(visible.max)};
}

}  // namespace

ivec2 frame_size_for(int height) {
    return glm::max(glm::round(canvas_size * static_cast<float>(height) / canvas_size.y), 1.0f);
}

rasteriser::rasteriser(const picture_table& pictures, scaling mode, painting where) : mode_(mode), painter_(pictures) {
    if (where == painting::in_background) worker_ = std::make_unique<paint_worker>(pictures);
}

std::vector<quad> rasteriser::quads_for(const draw_list& items, ivec2 frame_size) {
    const float pixels_per_unit = static_cast<float>(frame_size.y) / canvas_size.y;
    const transform to_frame{{pixels_per_unit, 0}, {0, -pixels_per_unit}, vec2(frame_size) / 2.0f};
    if (worker_) {
        for (auto& [key, painted] : worker_->take_finished()) {
            if (!cache_.find(key)) cache_.add(key, std::move(painted));
        }
    }
    std::vector<quad> quads;
    std::set<float> scales;
    std::vector<sprite_key> wanted;
    std::vector<shown_sprite> shown;
    provisional_ = false;
    for (const auto& item : items) {
        if (!(item.size.x > 0 && item.size.y > 0)) continue;
        auto key = key_for(item, pixels_per_unit, scales);
        const color tint = std::visit([](auto& paint) { return take_tint(paint); }, key.paint);
        auto source = cache_.find(key);
        float density = key.density;
        if (!source && paints_later(key)) {
            provisional_ = true;
            std::tie(source, density) = stand_in(key, item);
            if (std::ranges::count(wanted, key) == 0) wanted.push_back(std::move(key));
            if (!source) continue;
        } else if (!source) {
            source = cache_.add(key, painter_.paint(key));
        }
        if (!std::holds_alternative<box>(item.paint)) {
            shown.push_back({item.to_world, item.size, item.paint.index(), source, density});
        }
        if (source->image.pixels.empty()) continue;

        const transform from_pixels{{1 / density, 0}, {0, -1 / density}};
        quad placed{source, snapped(to_frame * item.to_world * from_pixels * transform{.origin = source->corner}),
                    to_pixel(tint.with_alpha(tint.a * item.opacity))};
        placed.bounds = intersection(bounds_of(placed, to_frame(item.clip)), {ivec2{0}, frame_size});
        if (!placed.bounds.empty()) quads.push_back(std::move(placed));
    }
    last_scales_ = std::move(scales);
    last_shown_ = std::move(shown);
    if (worker_) worker_->want(std::move(wanted));
    cache_.trim(cached_frames * frame_size.x * frame_size.y * sizeof(pixel));
    return quads;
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

bool rasteriser::paints_later(const sprite_key& key) const {
    // The first frame has nothing to show in the meantime, and a box is quick.
    const auto* shown = std::get_if<image>(&key.paint);
    return worker_ && !cache_.empty() && !std::holds_alternative<box>(key.paint) && (!shown || shown->source);
}

std::pair<std::shared_ptr<const sprite>, float> rasteriser::stand_in(const sprite_key& key,
                                                                     const draw_item& item) const {
    if (auto same = cache_.find_at_any_density(key); same.first) return same;
    const auto here = std::ranges::find_if(last_shown_, [&](const shown_sprite& shown) {
        return shown.to_world == item.to_world && shown.size == item.size && shown.paint_index == item.paint.index();
    });
    if (here == last_shown_.end()) return {nullptr, 0};
    return {here->source, here->density};
}

}  // namespace we
