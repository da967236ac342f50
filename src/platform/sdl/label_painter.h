#pragma once

#include "engine/text_fit.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/picture_painter.h"

namespace we {

class label_painter {
public:
    label_painter(font_set& fonts, picture_painter& pictures) : fonts_(fonts), pictures_(pictures) {}

    /// For an object of `size` units, at `density` pixels to a unit. The alpha of the label's ink is left out.
    sprite paint(const label& shown, vec2 size, float density);
    /// The em, in units, at which the label's text fits an object of `size` units; 0 when nothing shows.
    float fitted_size(const label& shown, vec2 size) const;
    /// How wide a label's text is on one line, in ems, in that face.
    float line_width_in_ems(std::string_view text, font face) const;

private:
    /// `text` is the label's, parsed; the lines view it.
    fitted_text fit(const label& shown, const std::vector<symbol>& text, vec2 size) const;
    float width_in_ems(text_line text, font face) const;
    /// The middle of the letters is at half the bitmap's height.
    bitmap paint_line(text_line line, const label& shown, float em);
    bitmap paint_inline_picture(int index, float em);

    font_set& fonts_;
    picture_painter& pictures_;
};

}  // namespace we
