#pragma once

#include "engine/node.h"
#include "levels/listed_levels.h"
#include "widgets/part_tile.h"

namespace we {

struct level_preview_view {
    node title_level_number;
    node title_subject;
    node clue_text;

    // Each of these shows its picture on its child "Image".
    node one_picture;
    node one_icon;     ///< only the one-clue list has it
    node six_picture;  ///< each of its children does

    node parts_for_word_equation;  ///< as large as the parts may be
    node sample_square;
    node sample_square_2;  ///< a tile
    tile_colours tile_colors;

    node how_many_words_for_solve;  ///< a row of marks
    color solved_words;
    color not_solved_words;
};

/// The selected level, above a list's grid.
class level_preview {
public:
    level_preview(game_services& services, level_preview_view view) : services_(services), view_(std::move(view)) {}

    /// Shows no level for the number 0, and only the title for a missing one.
    void show(const listed_levels& levels, int number) const;

private:
    void clear() const;
    void show_titles(const listed_levels& levels, const level_& level, int number) const;
    void show_equation(const listed_levels& levels, const level_& level) const;
    void show_picture_words(const listed_levels& levels, const level_& level, int number) const;
    std::vector<node> show_parts(const level_& level, grid_geometry grid, node sample, bool rtl) const;
    void show_marks(word_progress words, bool rtl) const;

    game_services& services_;
    level_preview_view view_;
};

}  // namespace we
