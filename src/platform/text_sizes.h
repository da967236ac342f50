#pragma once

#include <memory>
#include <string_view>

#include "content/picture_table.h"
#include "engine/node.h"

namespace we {

/// Measures letters without drawing them, with the fonts that the window uses.
class text_sizes {
public:
    /// The table must outlive it. Throws input_error when a font is missing.
    explicit text_sizes(const picture_table& pictures);
    ~text_sizes();

    /// The height of the em of the object's letters, in a window `window_height` pixels high; 0 when none show.
    float pixels(node object, int window_height) const;
    /// How wide a text is on one line, in ems, in that face.
    float width_in_ems(std::string_view text, font face) const;

private:
    struct state;
    std::unique_ptr<state> state_;
};

}  // namespace we
