#pragma once

#include <array>

#include "engine/geometry.h"
#include "engine/paint.h"

namespace we::style {

constexpr color sky = rgb(0xBFE6FF);
constexpr color cream = rgb(0xFFF3DC);
constexpr color ink = rgb(0x2B2D5B);
constexpr color soft_ink = rgb(0x62668C);
constexpr color faint_ink = rgb(0xB4B9D8);
constexpr color white = rgb(0xFFFFFF);
constexpr color mist = rgb(0xF1F2FC);  ///< rows and wells on a white card
constexpr color card_edge = rgb(0xD5D8F0);
constexpr color orange = rgb(0xFF8A3D);  ///< the main action
constexpr color teal = rgb(0x12A5A0);
constexpr color violet = rgb(0x6C5CE7);
constexpr color green = rgb(0x27C06B);
constexpr color dimmer = rgb(0x1F2048, 0.68f);

// The four blocks of a jigsaw.
constexpr color a_c = rgb(0xFFD9A8);
constexpr color b_c = rgb(0xBDEBD2);
constexpr color c_c = rgb(0xC8D4FF);
constexpr color d_c = rgb(0xFFC9DE);
constexpr std::array<color, 4> block_colours{a_c, b_c, c_c, d_c};

constexpr box card{.fill = white, .radius = 36, .edge = 12, .edge_color = card_edge};
/// The translucent panel that lists and offered parts lie on.
constexpr box sheet{.fill = white.with_alpha(0.6f), .radius = 64};
constexpr box empty_slot{
    .fill = ink.with_alpha(0.12f), .radius = 36, .border = 6, .border_color = ink.with_alpha(0.45f), .dashed = true};
constexpr outline selection{.line = orange, .width = 12};

constexpr box button(color fill) {
    return {.fill = fill, .radius = 48, .edge = 14, .edge_color = fill.darkened(0.8f)};
}

// Text sizes.
constexpr float heading = 72;
constexpr float body = 54;
constexpr float detail = 44;
/// The smallest letters that still read: 11 px in the window that the game opens in on a laptop.
constexpr float smallest_letters = 40;

// Heights that every screen keeps to.
constexpr float top_bar_y = 1096;
constexpr float title_y = 950;
constexpr float subtitle_y = 876;
constexpr float hint_bar_y = -1062;

constexpr float smallest_tap_target = 110;

}  // namespace we::style
