/*
 * Names the glyphs that the builders turn into label text.
 */
#pragma once

namespace we {

/// Code points of the icon font.
enum class icon : char32_t {
    // Not a glyph: add_button compares with this value and then adds no icon and keeps no room for
    // one.
    none = 0,
    add = 0xE145,
    arrow_back = 0xE5C4,
    bar_chart = 0xE26B,
    calendar = 0xE8DF,
    check = 0xE5CA,
    close = 0xE5CD,
    expand_more = 0xE5CF,
    grid = 0xE5C3,
    info = 0xE88E,
    language = 0xE894,
    lightbulb = 0xE0F0,
    lock = 0xE897,
    magic_wand = 0xE663,
    palette = 0xE40A,
    play = 0xE037,
    power = 0xE8AC,
    reset = 0xE042,
    shield = 0xE9E0,
    skip = 0xE044,
    sound_off = 0xE04F,
    sound_on = 0xE050,
    star = 0xE838,
    swap = 0xE8D4,
    video = 0xE02C,
};

}  // namespace we
