/*
 * Draws the selected level above the grid. show() first clears what the previous level left, then
 * sets the titles, and last draws either the equation's parts or the pictures and marks of a
 * picture-word level. The nodes in the view are reused, except for the equation parts, which are
 * destroyed and built anew. All per-level data comes from listed_levels, so the class keeps no
 * state between calls besides what is on the nodes.
 */
#include "levels/level_preview.h"

#include <algorithm>

#include "platform/rtl_text.h"
#include "services/game_services.h"
#include "widgets/display_texts.h"

namespace we {
namespace {

// An empty picture hides the whole frame, which is how callers blank the ones they don't need.
void show_framed(node frame, const picture& source) {
    frame.set_visible(bool(source)).child("Image").set_picture(source);
}

}  // namespace

void level_preview::show(const listed_levels& levels, int number) const {
    // Needed first, since the later steps skip the pieces that a game type doesn't use and would
    // leave old ones visible.
    clear();
    // An empty list has 0 as its current level.
    if (number == 0) return;
    view_.title_level_number.show().set_text(level_title(services_.language, number));
    const auto level = levels.load(number);
    if (!level) return;

    show_titles(levels, *level, number);
    if (levels.type() == game_type::equation) {
        show_equation(levels, *level);
    } else {
        show_picture_words(levels, *level, number);
    }
}

void level_preview::clear() const {
    for (const node& piece : {view_.title_level_number, view_.title_subject, view_.clue_text, view_.one_picture,
                              view_.one_icon, view_.six_picture, view_.how_many_words_for_solve}) {
        piece.hide();
    }
    view_.parts_for_word_equation.destroy_children();
}

void level_preview::show_titles(const listed_levels& levels, const level_& level, int number) const {
    const auto& text = services_.language.text();
    const std::string subject = title_of(level.subject);
    std::string subtitle = subject;
    // Left to right, level 3 of the pack "Fruits" is titled with its number over "FRUITS". Right
    // to left, the pack name takes the title line and the subject goes below it, or the level
    // number if the subject repeats the pack name.
    if (levels.packs()) {
        const std::string pack_name = on_one_line(services_.context.pack_name);
        if (!levels.rtl()) {
            subtitle = to_upper(pack_name);
        } else {
            view_.title_level_number.set_text(to_display_order(pack_name));
            // A topic's levels have its name for their subject, and once is enough.
            if (subject == title_of(pack_name)) subtitle = level_title(services_.language, number);
        }
    }
    // One-clue levels show their subject in clue_text instead, and one-picture levels show none.
    const bool has_subtitle = levels.type() == game_type::six_pictures ||
                              (levels.type() == game_type::equation && levels.profile().shows_subject);
    view_.title_level_number.set_font(text.font_of_subject_of_level_and_level_number);
    view_.title_subject.set_visible(has_subtitle).set_text(subtitle);
    view_.title_subject.set_font(text.font_of_subject_of_level_and_level_number);
    view_.clue_text.set_visible(levels.type() == game_type::one_clue)
        .set_text(subject)
        .set_font(text.font_of_clue_text);
}

void level_preview::show_equation(const listed_levels& levels, const level_& level) const {
    const auto& kind = levels.kind();
    const auto& parts = level.parts_for_word_equaition;
    const float width = view_.parts_for_word_equation.size().x;

    if (kind.preview == preview_style::picture || kind.preview == preview_style::picture_and_parts) {
        // The icon frame is used only if this view has one; the kind "normal" keeps to the large
        // picture.
        const bool as_icon = view_.one_icon && levels.kind_name() != "normal";
        show_framed(as_icon ? view_.one_icon : view_.one_picture, level.main_image);
    }
    if (kind.preview == preview_style::tiles) {
        const auto grid = tile_grid(static_cast<int>(parts.size()), width);
        colour_tiles(show_parts(level, grid, view_.sample_square_2, levels.rtl()), level, view_.tile_colors);
    } else if (kind.preview != preview_style::picture) {
        const auto grid = part_grid(preview_rows(parts, kind.top_row, kind.other_rows), width);
        show_parts(level, grid, view_.sample_square, levels.rtl());
    }
}

/// Centres the grid in the panel, and shrinks one that is too tall for it.
std::vector<node> level_preview::show_parts(const level_& level, grid_geometry grid, node sample, bool rtl) const {
    const node panel = view_.parts_for_word_equation;
    // Measured once, before the places move, so that they all shift by the same centre.
    const rect bounds = grid.bounds();
    for (vec2& place : grid.places) place -= bounds.center();
    // The larger height is the divisor, so the scale never exceeds 1: a panel of 300 shows a grid
    // of 400 at 0.75 and one of 200 at 1. Setting it each time also undoes an earlier shrink.
    panel.set_scale(panel.size().y / std::max(bounds.size().y, panel.size().y));

    // A copy, because the letters are changed for display only and the loaded level is const.
    auto parts = level.parts_for_word_equaition;
    for (auto& part : parts) part.word_part = with_farsi_yeh(part.word_part);
    return build_part_grid(panel, sample, parts, grid, lettering_of(services_.language, rtl));
}

void level_preview::show_picture_words(const listed_levels& levels, const level_& level, int number) const {
    if (levels.type() == game_type::six_pictures) {
        // In the order of the level's words, as the game shows them.
        const auto frames = view_.six_picture.show().set_layout_right_to_left(levels.rtl()).children();
        const auto& words = level.word_image_parts_;
        for (std::size_t at = 0; at < frames.size(); ++at) {
            // Frames beyond the last word get an empty picture and disappear.
            show_framed(frames[at], at < words.size() ? words[at].image : picture{});
        }
        return;
    }
    if (levels.type() == game_type::one_picture) show_framed(view_.one_picture, level.main_image);
    show_marks(levels.words_of(level, number), levels.rtl());
}

void level_preview::show_marks(word_progress words, bool rtl) const {
    const node row = view_.how_many_words_for_solve.show().set_scale(mirroring(rtl));
    int before = 0;
    // Marks count solved words and don't tell which they are: with 4 words and 2 solved, the first
    // four marks show and the first two have the solved colour. Marks beyond the number of words
    // are hidden.
    for (const node& mark : row.children()) {
        mark.set_visible(before < words.how_many_words);
        mark.set_fill(before < words.how_many_completed_words ? view_.solved_words : view_.not_solved_words);
        ++before;
    }
}

}  // namespace we
