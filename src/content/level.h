#pragma once

#include <string>
#include <vector>

#include "content/picture.h"

namespace we {

/// One part of a level: a picture or a text, never both.
struct word_imag_parts_word_equation {
    picture image;
    std::string word_part;

    bool operator==(const word_imag_parts_word_equation&) const = default;
};
using level_part = word_imag_parts_word_equation;

/// One equation or word of a level. In an equation the last item is the answer.
struct word_image_parts_word_equations {
    std::string word;
    picture image;
    std::vector<level_part> correct_word_equation;

    bool operator==(const word_image_parts_word_equations&) const = default;
};
using level_equation = word_image_parts_word_equations;

/// An authoring entry that levels are built from.
struct word_image_parts_word_equations_base {
    picture image;
    std::string word;
    std::vector<std::string> word_parts;
    std::vector<picture> image_parts;

    bool operator==(const word_image_parts_word_equations_base&) const = default;
};

/// One picture and word of a picture-word level.
struct word_imag_parts {
    picture image;
    picture image_2;
    std::string word;
    std::vector<std::string> word_parts;

    bool operator==(const word_imag_parts&) const = default;
};

struct pro_level_equations {
    std::string equation_text;
    std::string main_image_name;
    std::vector<level_part> correct_word_equation;

    bool operator==(const pro_level_equations&) const = default;
};

/// Settings of bonus and pro levels. Play reads only `signs`.
struct pro_level_base_info {
    int hardness = 0;
    bool correct_with_voice = false;
    bool less_than_4_letters = false;
    int images_amount = 0;
    int word_parts_amount = 0;
    std::vector<std::string> signs;  ///< "+", "-" or "=" between the items of the row
    std::vector<pro_level_equations> pro_Level_equations_;

    bool operator==(const pro_level_base_info&) const = default;
};

struct grid_dimension {
    int x = 0;  ///< columns
    int y = 0;  ///< rows

    bool operator==(const grid_dimension&) const = default;
};

struct level_ {
    // Marks and names that only the authoring tools use.
    bool return_ = false;
    std::string level_name;
    int main_level_code = 0;
    int level_number = 0;
    std::string series_code;
    bool tutorial = false;
    bool selected = false;
    bool filled = false;
    bool hard_word = false;
    std::string word_of_equation;
    std::vector<word_image_parts_word_equations_base> correct_word_equations_base;
    std::vector<std::string> additional_word_parts;

    bool picture_equation = false;  ///< the master list shows one of its equation pictures
    bool no_ad = false;             ///< no interstitial advert follows it
    bool rtl = false;               ///< its rows are mirrored and its texts reversed
    picture main_image;
    std::string clue;
    std::string subject;
    pro_level_base_info pro_level_base_info_;
    std::vector<word_imag_parts> word_image_parts_;      ///< picture-word levels
    std::vector<level_equation> correct_word_equations;  ///< multi-equation levels; a pro level's alternatives
    std::vector<level_part> correct_word_equation;       ///< single-equation levels
    std::vector<level_part> parts_for_word_equaition;    ///< the offered parts, in grid order
    grid_dimension dimension_of_grid_for_word_equation;

    bool operator==(const level_&) const = default;
};

/// Every picture that the level names, for play or for the tools, the empty ones left out.
std::vector<picture> named_pictures(const level_& level);

enum class yeh_form { as_written, farsi };

/// Upper-cases the texts that play shows and compares. Doing it twice changes nothing more.
void upper_case_texts(level_& level, yeh_form yeh = yeh_form::as_written);

}  // namespace we
