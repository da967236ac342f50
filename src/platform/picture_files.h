#pragma once

#include <filesystem>

#include "platform/raster/bitmap.h"

namespace we {

/// The pixels of a PNG, JPEG or SVG file, an SVG drawn to fit a square of `longer_side`; empty where it cannot be
/// decoded.
bitmap decoded_picture_file(const std::filesystem::path& file, int longer_side);

/// Whether the game can draw that file, found by decoding it small.
bool picture_file_decodes(const std::filesystem::path& file);

}  // namespace we
