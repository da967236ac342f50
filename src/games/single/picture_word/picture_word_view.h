#pragma once

#include <optional>
#include <vector>

#include "engine/routine_scope.h"
#include "games/common/tutorial_pointer.h"
#include "games/single/picture_word/word_puzzle.h"

namespace we {

class game_language;

struct picture_word_objects {
    node level_text;
    node subject_text;

    // The game type chooses among these.
    node one_picture;  ///< with an "Image"
    node six_picture;  ///< filled with copies of `sample_frame`
    node clue_text;    ///< its parent is its card
    node how_many_words_for_solve;

    node answer_text;   ///< its parent pops in when a level opens
    node active_image;  ///< with an "Image"

    node words_parts_;  ///< its parent slides in when a level opens
    node fake_word_parts_;
    node word_parts_animator;           ///< exactly over the parts
    node word_parts_animator_tutorial;  ///< likewise

    node hint_button;
    node hint_with_video_button;  ///< with "Time", "icon", and the markers "icon up" and "icon middle"
    node confirm_button;          ///< takes an answer that a hint has spelled whole

    node sample_part;   ///< a tile
    node sample_frame;  ///< a tile
    node sample_dot;

    color color_of_not_answered_image;
    color color_of_answerd_image;
    color color_of_hinted_image;
    color solved_words;
    color not_solved_words;
};

/// Of the buttons in a panel of that many parts.
float part_button_height(int parts);
/// The answer being built, ready for a label, each part followed by a mark that more is to come: a dash, or in Farsi
/// the stretch that joins the next letter, after a part that ends in a letter that joins it.
std::string answer_line(const std::vector<std::string>& answer_parts, bool rtl);

/// Draws a `word_puzzle` and animates its parts and pictures.
class picture_word_view {
public:
    picture_word_view(node game, picture_word_objects objects, const word_puzzle& puzzle,
                      const game_language& language);

    const picture_word_objects& objects() const { return objects_; }
    const std::vector<node>& parts_button() const { return parts_button_; }

    /// Makes everything anew for the puzzle, which is that level's, and lets it enter.
    void open(const level_& level, std::string_view game_type, int level_number);
    /// Brings parts, frames and dots into line with the puzzle.
    void refresh() const;
    /// The answer so far, beside the hinted word's picture.
    void show_answer() const;
    /// The same for an answer that a hint has spelled whole, with the button that confirms it.
    void show_answer_to_confirm() const;
    void show_solved_word(int word);
    /// Copies of those parts pop one after another.
    routine do_word_parts_animator(std::vector<int> parts);
    bool pictures_at_rest() const;

    /// At nothing, for none.
    void point_at(std::optional<int> part);
    bool a_part_is_in_tutorial() const { return pointer_.showing(); }

    /// `wait` is what is left of its rest, in seconds.
    void show_hint_with_video_button_content(bool video_ready, std::optional<long long> wait) const;

private:
    void show_heading(const level_& level, std::string_view game_type, int level_number) const;
    void build_parts();
    void build_pictures();
    void first_animation();
    void show_active_image(std::optional<int> word) const;

    picture_word_objects objects_;
    const word_puzzle& puzzle_;
    const game_language& language_;
    bool rtl_ = false;
    std::vector<node> parts_button_;
    std::vector<node> images_of_level_;
    tutorial_pointer pointer_;
    routine_scope routines_;
};

}  // namespace we
