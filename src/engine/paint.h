#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "content/picture.h"

// What an object can show.
namespace we {

struct color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr color darkened(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    bool operator==(const color&) const = default;
};

constexpr color rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

/// A rounded rectangle that fills the object.
struct box {
    color fill;
    float radius = 0;                  ///< cut to half the shorter side, so a large one makes a pill or a disc
    std::optional<color> bottom_fill;  ///< fades `fill` into this colour from top to bottom
    float edge = 0;                    ///< height of the darker lower edge, which lies inside the object
    color edge_color;
    float border = 0;  ///< width of a line along the inside of the rim
    color border_color;
    bool dashed = false;

    bool operator==(const box&) const = default;
};

/// A picture centred in the object.
struct image {
    picture source;
    color tint;
    bool fill = false;  ///< covers the object and is cropped, in place of fitting inside it
    float radius = 0;   ///< rounds the corners of the object's rectangle

    bool operator==(const image&) const = default;
};

/// Letters that `rounded` lacks, Arabic script among them, come from `plain`.
enum class font { rounded, plain, icons };
enum class text_align { left, center, right };

/// Text, centred vertically and drawn left to right in the order given. It takes the largest size up to `max_size`
/// at which it fits the object, and understands <sprite=N>, <sprite index=N> (0 a coin, 1 a lock, 3 a gem) and
/// <color=#RRGGBB>...</color>.
struct label {
    std::string text;
    float max_size = 48;  ///< the em, in canvas units
    color ink{0, 0, 0, 1};
    font face = font::rounded;
    text_align align = text_align::center;
    bool wrap = true;  ///< may break lines at blanks; a word is never broken

    bool operator==(const label&) const = default;
};

/// A line around the object's box that can be switched on and off.
struct outline {
    color line;
    float width = 0;
    bool enabled = false;

    bool operator==(const outline&) const = default;
};

}  // namespace we
