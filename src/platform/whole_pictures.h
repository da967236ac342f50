#pragma once

#include <string_view>

namespace we {

// A decoder draws what it has of a file cut short, so a picture whose end is missing is found by its bytes.

/// Every element of the SVG opens and closes, the root last of all.
bool svg_is_whole(std::string_view text);

/// By what the bytes begin with, as the decoder tells the kinds of picture apart, whatever the file is called.
bool is_jpeg(std::string_view bytes);

/// Every segment and scan of the JPEG is there, up to its end-of-image marker. What follows that marker, such as a
/// phone's second picture or an editor's padding, is no part of the picture.
bool jpeg_is_whole(std::string_view bytes);

}  // namespace we
