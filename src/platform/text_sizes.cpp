/*
 * Measures text through a label painter that owns its fonts, turning fitted em sizes into window
 * pixels.
 */
#include "platform/text_sizes.h"

#include <glm/geometric.hpp>

#include "platform/sdl/label_painter.h"

namespace we {

struct text_sizes::state {
    explicit state(const picture_table& pictures) : pictures(pictures, fonts, reported) {}

    // Members initialise in declaration order, so the fonts and `reported` must precede the
    // painters built from them.
    font_set fonts;
    once_only reported;
    picture_painter pictures;
    label_painter labels{fonts, pictures};
};

text_sizes::text_sizes(const picture_table& pictures) : state_(std::make_unique<state>(pictures)) {}

text_sizes::~text_sizes() = default;

float text_sizes::pixels(node object, int window_height) const {
    if (object.text().empty()) return 0;
    const float pixels_per_unit = static_cast<float>(window_height) / canvas_size.y;
    const float em = state_->labels.fitted_size(object.label_look(), object.size());
    // The y axis's length is the vertical scale: 40 units at scale 0.5 and 2 pixels per unit give
    // 40.
    return em * glm::length(object.to_world().y_axis) * pixels_per_unit;
}

float text_sizes::width_in_ems(std::string_view text, font face) const {
    return state_->labels.line_width_in_ems(text, face);
}

}  // namespace we
