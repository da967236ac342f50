/*
 * Opens the text fonts and the colour emoji font, picks a font for a letter, measures text in ems
 * and renders it white, to be tinted later. Each text font is opened twice: one handle stays at a
 * large fixed size for measuring and glyph lookup, the other is resized as drawing asks. Opening
 * and closing touch state shared by all sets, so a process-wide count of running paint workers
 * guards them, and opening throws while it is above zero.
 */
#include "platform/sdl/font_set.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <stdexcept>
#include <vector>

#include "base/input_error.h"
#include "base/text.h"
#include "platform/sdl/handles.h"

namespace we {
namespace {

using font_handle = handle<TTF_Font, TTF_CloseFont>;

struct font_file {
    const char* path;
    const char* package;
    int hinting = TTF_HINTING_NONE;
};

/// In the order of `font`.
constexpr font_file text_fonts[] = {
    {"quicksand/Quicksand-Bold.ttf", "fonts-quicksand", TTF_HINTING_LIGHT_SUBPIXEL},
    {"dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core", TTF_HINTING_LIGHT_SUBPIXEL},
    {"material-design-icons-iconfont/MaterialIcons-Regular.ttf", "fonts-material-design-icons-iconfont"},
};
constexpr font_file emoji_font{"noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji"};

constexpr int emoji_size = 109;
/// Large enough for rounding not to matter, so a text breaks at the same words in any window.
constexpr int measuring_size = 512;
/// Sizes are whole points, so a low resolution gives steps finer than a pixel.
constexpr int points_per_pixel = 4;
// At 18 dots per inch a point, 1/72 inch, is a quarter of a pixel. An em of 20.3 pixels becomes 81
// points, which draws at 20.25 pixels.
constexpr int dots_per_inch = 72 / points_per_pixel;
constexpr SDL_Color white{255, 255, 255, 255};

font_handle open_font(const std::filesystem::path& folder, const font_file& file, int size) {
    const auto path = (folder / file.path).string();
    font_handle opened(TTF_OpenFont(path.c_str(), size));
    if (!opened)
        throw input_error(path, std::string("this font is missing or unreadable; install the package ") + file.package);
    return opened;
}

std::atomic<int> workers_running{0};

struct font_library {
    font_library() {
        if (TTF_Init() != 0) throw sdl_error("cannot start the font library");
    }
    ~font_library() { TTF_Quit(); }
};

struct text_font {
    font_handle measuring;
    font_handle drawing;
    int drawing_points = 0;
};

}  // namespace

struct font_set::open_fonts {
    text_font& operator[](font face) { return text[static_cast<int>(face)]; }

    // Declared first so that it is destroyed last: the fonts below have to be closed before
    // TTF_Quit.
    font_library library;
    std::vector<text_font> text;
    font_handle emoji;
};

font_set::worker_running::worker_running() {
    ++workers_running;
}

font_set::worker_running::~worker_running() {
    --workers_running;
}

font_set::font_set(const std::filesystem::path& folder) {
    if (workers_running > 0) throw std::logic_error("fonts cannot be opened while a paint worker runs");
    fonts_ = std::make_unique<open_fonts>();
    for (const auto& file : text_fonts) {
        fonts_->text.push_back({open_font(folder, file, measuring_size), open_font(folder, file, measuring_size)});
        // Without hinting, advances stay proportional to the size, so a width measured at the
        // large size can be scaled down to others.
        TTF_SetFontHinting(fonts_->text.back().measuring.get(), TTF_HINTING_NONE);
        TTF_SetFontHinting(fonts_->text.back().drawing.get(), file.hinting);
    }
    fonts_->emoji = open_font(folder, emoji_font, emoji_size);
}

std::optional<char32_t> font_set::letter_missing_from_emoji(const std::vector<std::u32string>& emoji,
                                                            const std::filesystem::path& folder) {
    if (workers_running > 0) throw std::logic_error("fonts cannot be opened while a paint worker runs");
    // What joins or varies the letters of a sequence is no glyph of its own.
    constexpr char32_t joiner = U'\u200D', picture_form = U'\uFE0F';
    // TTF_Init and TTF_Quit are counted, so this does not shut the library under a set that is
    // already open. It stands before the font, which thus closes first.
    const font_library library;
    const auto font = open_font(folder, emoji_font, emoji_size);
    for (const auto& letters : emoji) {
        for (const char32_t letter : letters) {
            if (letter == joiner || letter == picture_form) continue;
            if (!TTF_GlyphIsProvided32(font.get(), letter)) return letter;
        }
    }
    return std::nullopt;
}

font_set::~font_set() {
    assert(workers_running == 0 && "fonts cannot be closed while a paint worker runs");
}

// Tries the wanted font, then plain, then icons. Where none has the letter, plain is returned all
// the same, so the caller still has a font to draw with.
font font_set::font_for(char32_t letter, font wanted) const {
    for (const font face : {wanted, font::plain, font::icons}) {
        if (TTF_GlyphIsProvided32((*fonts_)[face].measuring.get(), letter)) return face;
    }
    return font::plain;
}

float font_set::width_in_ems(const std::string& text, font face) const {
    int width = 0;
    TTF_SizeUTF8((*fonts_)[face].measuring.get(), text.c_str(), &width, nullptr);
    return static_cast<float>(width) / measuring_size;
}

lettering font_set::draw(const std::string& text, font face, float em_in_pixels) {
    auto& chosen = (*fonts_)[face];
    TTF_Font* drawing = chosen.drawing.get();
    const int points = std::max(static_cast<int>(em_in_pixels * points_per_pixel), points_per_pixel);
    // A change of size throws away the glyphs that the font has cached, so it is made only when
    // the size differs. `drawing_points` starts at 0 and `points` is at least 4, one pixel, so the
    // first draw sets the size.
    if (points != chosen.drawing_points) TTF_SetFontSizeDPI(drawing, points, dots_per_inch, dots_per_inch);
    chosen.drawing_points = points;
    return {to_bitmap(TTF_RenderUTF8_Blended(drawing, text.c_str(), white)), TTF_FontAscent(drawing)};
}

bitmap font_set::draw_emoji(const std::u32string& emoji) {
    // The font keeps every glyph that it has drawn, at 70 KB each, until a change of hinting makes it forget them.
    TTF_SetFontHinting(fonts_->emoji.get(), TTF_HINTING_NORMAL);
    // Colour glyphs are marked as premultiplied, so their channels are copied as they are;
    // multiplying by alpha again would darken soft edges.
    return to_bitmap(TTF_RenderUTF8_Blended(fonts_->emoji.get(), to_utf8(emoji).c_str(), white),
                     alpha_form::premultiplied);
}

}  // namespace we
