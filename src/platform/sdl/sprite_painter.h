#pragma once

#include "platform/raster/sprite_cache.h"
#include "platform/sdl/label_painter.h"

namespace we {

/// Paints boxes, pictures and labels. A thread that paints has one of its own, with fonts of its own.
class sprite_painter {
public:
    /// Throws input_error when a font is missing.
    /// `reported` is shared with the painters of other threads.
    sprite_painter(const picture_table& pictures, once_only& reported) : pictures_(pictures, fonts_, reported) {}

    sprite paint(const sprite_key& key);
    float line_width_in_ems(std::string_view text, font face) const { return labels_.line_width_in_ems(text, face); }

private:
    font_set fonts_;
    picture_painter pictures_;
    label_painter labels_{fonts_, pictures_};
};

}  // namespace we
