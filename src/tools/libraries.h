#pragma once

#include <string>
#include <vector>

#include "content/level.h"

// The raw material that the tools keep in their settings files.
namespace we {

/// Libraries come in named groups, by which reports point at an entry.
template <class Entry>
struct entry_group {
    std::string name;
    std::vector<Entry> entries;
};

template <class Entry>
using entry_groups = std::vector<entry_group<Entry>>;

using base_entry = word_image_parts_word_equations_base;

/// Level numbers from 1, both ends included.
struct level_number_range {
    int first_level = 0;
    int last_level = 0;
};

/// A pack for the hard-pack maker: its levels, and the entries to deal over them.
struct base_info_of_levels_of_pack {
    std::vector<std::string> levels;
    int levls_amount = 0;
    std::vector<base_entry> correct_word_equations_base;
};

// Pro and bonus levels.

struct word_parts_for_use_in_levels_ {
    std::string name;
    bool alphabet = false;  ///< written by hand, so kept when the pools are harvested anew
    std::vector<std::string> word_parts_for_use_in_levels__;
};
using word_pools = std::vector<word_parts_for_use_in_levels_>;
using picture_pools = entry_groups<picture>;

struct pro_entry {
    int level_number = 0;
    pro_level_base_info info;
};

struct pro_levels_info {
    entry_groups<pro_entry> pro_levels_info__;
};

// One-clue levels.

struct clue_answer {
    std::string word;
    std::vector<std::string> word_parts;
};

struct a_clue_level_base_info {
    std::string clue;
    int level_number = 0;
    int hardness = 0;
    std::string picture_source_code;
    picture main_image;
    std::vector<clue_answer> answers_;
};

struct a_clue_levels_info {
    entry_groups<a_clue_level_base_info> a_clue_levels_info__;
};

// Pictures for master and diverse levels.

struct image_and_level {
    picture image;
    bool not_in_first_100 = false;
    int level_number = 0;
};

// The level filler.

struct filler_range {
    std::string series_code;
    int try_number = 10;
    level_number_range numbers;
};

/// A finished level in waiting. Only the fields that the filler copies are kept of `content`.
struct levels_info_in_base {
    bool used = false;
    level_ content;
};

struct level_info_base {
    std::string language;
    std::string levels_name_prefix;
    bool rtl = false;
    entry_groups<levels_info_in_base> levels_info_in_base_series;
};

struct repeat_for_main_level {
    int a = 0;
    int b = 0;
};

/// Entry `a` of series `aa` is like entry `b` of series `bb`.
struct repeat_for_levels_info_base {
    int aa = 0;
    int a = 0;
    int bb = 0;
    int b = 0;
};

// The six-word generator.

/// A word with its two pictures.
struct shekl_kalame {
    std::string word;
    picture image;
    picture image_2;
};

/// The material of one six-word level.
struct etelaat_marhale {
    std::string subject;
    picture main_image;
    std::vector<shekl_kalame> words_images;
    std::string designer;
    bool used = false;
};

/// One language of the generator's base.
struct zaban_marahel_etelaat {
    std::string language;
    bool rtl = false;
    entry_groups<etelaat_marhale> levels_parts;
};

}  // namespace we
