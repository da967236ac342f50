#pragma once

#include <set>

#include "engine/draw_list.h"
#include "platform/raster/sprite_cache.h"
#include "platform/sdl/label_painter.h"

namespace we {

/// The size in pixels of the whole canvas at that height.
ivec2 frame_size_for(int height);

/// Turns draw lists into sprites placed in a frame.
class rasteriser {
public:
    /// `quick` stretches the unscaled sprite of an object whose scale has changed since the last frame, so that an
    /// animation does not paint it anew at every step.
    enum class scaling { exact, quick };

    /// Throws input_error when a font is missing.
    rasteriser(const picture_table& pictures, scaling mode) : mode_(mode), pictures_(pictures, fonts_) {}

    std::vector<quad> quads_for(const draw_list& items, ivec2 frame_size);
    /// Whether the last frame had stretched sprites, and so will be sharper if it is drawn again.
    bool provisional() const { return provisional_; }

private:
    sprite_key key_for(const draw_item& item, float pixels_per_unit, std::set<float>& scales);
    sprite paint(const sprite_key& key);

    scaling mode_;
    font_set fonts_;
    picture_painter pictures_;
    label_painter labels_{fonts_, pictures_};
    sprite_cache cache_;
    std::set<float> last_scales_;
    bool provisional_ = false;
};

}  // namespace we
