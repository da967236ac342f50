#pragma once

#include <set>

#include "engine/draw_list.h"
#include "platform/raster/sprite_cache.h"
#include "platform/sdl/paint_worker.h"
#include "platform/sdl/sprite_painter.h"

namespace we {

/// The size in pixels of the whole canvas at that height.
ivec2 frame_size_for(int height);

/// Turns draw lists into sprites placed in a frame.
class rasteriser {
public:
    /// `quick` stretches the unscaled sprite of an object whose scale has changed since the last frame, so that an
    /// animation does not paint it anew at every step.
    enum class scaling { exact, quick };
    /// `in_background` paints pictures and labels after the first frame on a worker. Until one is ready, its object
    /// shows it at another scale, or else what it showed in the last frame, or else nothing.
    enum class painting { at_once, in_background };

    /// Throws input_error when a font is missing.
    rasteriser(const picture_table& pictures, scaling mode, painting where = painting::at_once);

    std::vector<quad> quads_for(const draw_list& items, ivec2 frame_size);
    /// Whether the last frame had stretched sprites or lacked some still being painted, and so will be better if it is
    /// drawn again.
    bool provisional() const { return provisional_; }

private:
    /// A picture or label as it was drawn in the last frame.
    struct shown_sprite {
        transform to_world;
        vec2 size;
        std::size_t paint_index;  ///< picture or label
        std::shared_ptr<const sprite> source;
        float density;
    };

    sprite_key key_for(const draw_item& item, float pixels_per_unit, std::set<float>& scales);
    bool paints_later(const sprite_key& key) const;
    /// What to show in place of a sprite that is not ready, and its density.
    std::pair<std::shared_ptr<const sprite>, float> stand_in(const sprite_key& key, const draw_item& item) const;

    scaling mode_;
    sprite_painter painter_;
    sprite_cache cache_;
    std::set<float> last_scales_;
    std::unique_ptr<paint_worker> worker_;
    std::vector<shown_sprite> last_shown_;
    bool provisional_ = false;
};

}  // namespace we
