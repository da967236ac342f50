#pragma once

#include <string_view>

namespace we {

// A decoder draws what it has of a file cut short, so a picture whose end is missing is found by its bytes.

/// Every element of the SVG opens and closes, the root last of all.
bool svg_is_whole(std::string_view text);

/// The JPEG ends with its end-of-image marker.
bool jpeg_is_whole(std::string_view bytes);

}  // namespace we
