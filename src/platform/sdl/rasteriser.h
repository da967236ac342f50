#pragma once

#include <set>

#include "engine/draw_list.h"
#include "platform/raster/sprite_cache.h"
#include "platform/sdl/label_painter.h"
#include "platform/sdl/picture_worker.h"

namespace we {

/// The size in pixels of the whole canvas at that height.
ivec2 frame_size_for(int height);

/// Turns draw lists into sprites placed in a frame.
class rasteriser {
public:
    /// `quick` stretches the unscaled sprite of an object whose scale has changed since the last frame, so that an
    /// animation does not paint it anew at every step.
    enum class scaling { exact, quick };
    /// `in_background` paints pictures after the first frame on a worker. Until a picture is ready, its object shows
    /// the same picture at another size, or else the picture that it showed in the last frame, or else nothing.
    enum class painting { at_once, in_background };

    /// Throws input_error when a font is missing.
    rasteriser(const picture_table& pictures, scaling mode, painting where = painting::at_once);

    std::vector<quad> quads_for(const draw_list& items, ivec2 frame_size);
    /// Whether the last frame had stretched sprites or lacked pictures, and so will be better if it is drawn again.
    bool provisional() const { return provisional_; }

private:
    /// A picture as it was drawn in the last frame.
    struct shown_picture {
        transform to_world;
        vec2 size;
        std::shared_ptr<const sprite> source;
        float density;
    };

    sprite_key key_for(const draw_item& item, float pixels_per_unit, std::set<float>& scales);
    sprite paint(const sprite_key& key);
    bool paints_later(const sprite_key& key) const;
    /// What to show in place of a picture that is not ready, and its density.
    std::pair<std::shared_ptr<const sprite>, float> stand_in(const sprite_key& key, const draw_item& item) const;

    scaling mode_;
    font_set fonts_;
    picture_painter pictures_;
    label_painter labels_{fonts_, pictures_};
    sprite_cache cache_;
    std::set<float> last_scales_;
    std::unique_ptr<picture_worker> worker_;
    std::vector<shown_picture> last_pictures_;
    bool provisional_ = false;
};

}  // namespace we
