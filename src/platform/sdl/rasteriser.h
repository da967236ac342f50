#pragma once

#include <chrono>
#include <optional>
#include <set>

#include "base/log.h"
#include "engine/draw_list.h"
#include "platform/raster/sprite_cache.h"
#include "platform/sdl/paint_worker.h"
#include "platform/sdl/sprite_painter.h"

namespace we {

/// Turns draw lists into sprites placed in a frame. Every frame is whole: each item shows its own picture or text.
class rasteriser {
public:
    /// `quick` stretches the unscaled sprite of an object whose scale has changed since the last frame, so that an
    /// animation does not paint it anew at every step.
    enum class scaling { exact, quick };
    /// `in_background` leaves to a worker a sprite held at another density, which shows stretched meanwhile, and a new
    /// background picture, which shows at once at a lower density. Anything else is painted at once, with the
    /// worker's help, which makes the first frame whole too.
    enum class painting { at_once, in_background };

    /// Throws input_error when a font is missing. The watch is given to the worker.
    rasteriser(const picture_table& pictures, scaling mode, painting where = painting::at_once,
               paint_worker::begin_watch watch = {});

    std::vector<quad> quads_for(const draw_list& items, ivec2 frame_size);
    /// Whether the last frame had stretched sprites, and so will be better if it is drawn again.
    bool provisional() const { return provisional_; }
    /// Waits until its worker has painted all that the last frame asked of it, which the next frame then takes.
    void wait_for_worker() const {
        if (worker_) worker_->wait_until_idle();
    }
    /// Where in the last frame a sprite showed stretched or as a draft, until the worker has painted it sharp.
    const std::vector<pixel_rect>& blurred() const { return blurred_; }
    /// For each item of the last frame, in order, what its sprite was painted for; none for an item left out because
    /// it has no area.
    const std::vector<std::optional<sprite_key>>& shown_keys() const { return shown_keys_; }
    /// For each sprite placed in the last frame, in order, the item that it draws.
    const std::vector<std::size_t>& drawn_items() const { return drawn_items_; }
    std::size_t cached_bytes() const { return cache_.bytes(); }
    /// How wide a text is on one line, in ems, measured with the fonts of the thread that calls `quads_for`, and on it.
    float line_width_in_ems(std::string_view text, font face) const { return painter_.line_width_in_ems(text, face); }
    /// What the cache may hold for frames of that size, beyond the sprites that the last two frames show.
    static std::size_t cache_bound(ivec2 frame_size);

private:
    /// How an item shows in this frame, which the painting and the placing both follow.
    struct plan {
        sprite_key shown;  ///< painted at once unless the cache holds it
        /// What the worker is to paint, when the item shows a sprite of another density meanwhile: stretched, or a
        /// new background's draft.
        std::optional<sprite_key> sharp;
        color tint{};  ///< applied as it is drawn, so that fading it paints nothing new
    };

    sprite_key key_for(const draw_item& item, float pixels_per_unit, std::set<float>& scales);
    plan plan_for(const draw_item& item, sprite_key key);
    /// Paints those that the cache lacks, with the worker's help when there are several.
    void paint_missing(const std::vector<std::optional<plan>>& plans);

    scaling mode_;
    once_only reported_;
    sprite_painter painter_;
    paint_worker::paint_function paint_ = [this](const sprite_key& key) { return painter_.paint(key); };
    sprite_cache cache_;
    std::set<float> last_scales_;
    std::unique_ptr<paint_worker> worker_;
    std::vector<std::optional<sprite_key>> shown_keys_;
    std::vector<std::size_t> drawn_items_;
    std::vector<pixel_rect> blurred_;
    /// The last frame's, which the screen may still show.
    std::vector<sprite_key> last_shown_;
    bool provisional_ = false;
    bool first_frame_ = true;
    ivec2 last_frame_size_{0};
    std::chrono::steady_clock::time_point resized_at_;
};

}  // namespace we
