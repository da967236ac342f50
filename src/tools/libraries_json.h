/*
 * Lists, for each library record, its fields with the names they have in the files. Each
 * `describe` passes name and member pairs to a callable `field`, which decides what to do with
 * them, so the functions hold no reading or writing of their own. The strings are the file format:
 * a member can be renamed freely, but a changed string no longer matches existing files. Groups
 * share one template, which takes the name of their list from `entries_field`.
 */
#pragma once

#include "content/level_json.h"
#include "tools/libraries.h"

namespace we {

/// What a group calls its list in the files.
template <class Entry>
constexpr const char* entries_field = nullptr;
// The specializations must stand before the first use that would instantiate the general template.
// An entry type without one would hand `field` a null name.
template <>
inline constexpr const char* entries_field<picture> = "image_parts_for_use_in_levels__";
template <>
inline constexpr const char* entries_field<pro_entry> = "pro_level_base_info_";
template <>
inline constexpr const char* entries_field<a_clue_level_base_info> = "a_clue_level_base_info_";
template <>
inline constexpr const char* entries_field<image_and_level> = "images_and_levels";
template <>
inline constexpr const char* entries_field<levels_info_in_base> = "levels_info_in_base";
template <>
inline constexpr const char* entries_field<etelaat_marhale> = "level_info_basic";

// `Entry` is deduced from the group's own list. A record without a member `entries` fails that
// deduction and drops out of this overload silently, leaving the choice to the others.
template <class Group, class Entry = typename decltype(Group::entries)::value_type>
requires is_record<Group, entry_group<Entry>>
void describe(Group& record, auto&& field) {
    field("name", record.name);
    // The same member `entries` gets a different name by type: a group of `picture` has its list
    // under image_parts_for_use_in_levels__, a group of `image_and_level` under images_and_levels.
    field(entries_field<Entry>, record.entries);
}

void describe(is_record<level_number_range> auto& record, auto&& field) {
    field("first_level", record.first_level);
    field("last_level", record.last_level);
}

void describe(is_record<base_info_of_levels_of_pack> auto& record, auto&& field) {
    field("levels", record.levels);
    field("levls_amount", record.levls_amount);
    field("correct_word_equations_base", record.correct_word_equations_base);
}

void describe(is_record<word_parts_for_use_in_levels_> auto& record, auto&& field) {
    field("name", record.name);
    field("alphabet", record.alphabet);
    field("word_parts_for_use_in_levels__", record.word_parts_for_use_in_levels__);
}

void describe(is_record<pro_entry> auto& record, auto&& field) {
    field("level_number", record.level_number);
    // Calls `describe` directly instead of `field`, so the fields of `info` stand beside
    // level_number and not in an object of their own. Their names must therefore differ from
    // level_number.
    describe(record.info, field);
}

void describe(is_record<pro_levels_info> auto& record, auto&& field) {
    // Two names nest here: pro_levels_info__ is the list of groups, and each group has its entries
    // under pro_level_base_info_.
    field("pro_levels_info__", record.pro_levels_info__);
}

void describe(is_record<clue_answer> auto& record, auto&& field) {
    field("word", record.word);
    field("word_parts", record.word_parts);
}

void describe(is_record<a_clue_level_base_info> auto& record, auto&& field) {
    field("clue", record.clue);
    field("level_number", record.level_number);
    field("hardness", record.hardness);
    field("picture_source_code", record.picture_source_code);
    field("main_image", record.main_image);
    field("answers_", record.answers_);
}

void describe(is_record<a_clue_levels_info> auto& record, auto&& field) {
    field("a_clue_levels_info__", record.a_clue_levels_info__);
}

void describe(is_record<image_and_level> auto& record, auto&& field) {
    field("image", record.image);
    field("not_in_first_100", record.not_in_first_100);
    field("level_number", record.level_number);
}

void describe(is_record<filler_range> auto& record, auto&& field) {
    field("series_code", record.series_code);
    field("try_number", record.try_number);
    // Flattened as well: first_level and last_level stand on the same level as series_code and
    // try_number.
    describe(record.numbers, field);
}

void describe(is_record<levels_info_in_base> auto& record, auto&& field) {
    field("used", record.used);
    // The fields of `content` are listed one by one, beside used, and not through the description
    // of a whole level. A field of the level that is not listed here does not reach `field`, so
    // one that the filler newly needs must be added.
    field("main_level_code", record.content.main_level_code);
    field("series_code", record.content.series_code);
    field("rtl", record.content.rtl);
    field("main_image", record.content.main_image);
    field("subject", record.content.subject);
    field("word_image_parts_", record.content.word_image_parts_);
    field("correct_word_equation", record.content.correct_word_equation);
    field("parts_for_word_equaition", record.content.parts_for_word_equaition);
    field("dimension_of_grid_for_word_equation", record.content.dimension_of_grid_for_word_equation);
}

void describe(is_record<level_info_base> auto& record, auto&& field) {
    field("language", record.language);
    field("levels_name_prefix", record.levels_name_prefix);
    field("rtl", record.rtl);
    field("levels_info_in_base_series", record.levels_info_in_base_series);
}

void describe(is_record<repeat_for_main_level> auto& record, auto&& field) {
    field("a", record.a);
    field("b", record.b);
}

// The doubled letters name the series and the single ones the entry, so swapping two strings would
// silently point at other entries.
void describe(is_record<repeat_for_levels_info_base> auto& record, auto&& field) {
    field("aa", record.aa);
    field("a", record.a);
    field("bb", record.bb);
    field("b", record.b);
}

void describe(is_record<shekl_kalame> auto& record, auto&& field) {
    field("word", record.word);
    field("image", record.image);
    field("image_2", record.image_2);
}

void describe(is_record<etelaat_marhale> auto& record, auto&& field) {
    field("subject", record.subject);
    field("main_image", record.main_image);
    field("words_images", record.words_images);
    field("designer", record.designer);
    field("used", record.used);
}

void describe(is_record<zaban_marahel_etelaat> auto& record, auto&& field) {
    field("language", record.language);
    field("rtl", record.rtl);
    // Each group below levels_parts has its name and, under level_info_basic, a list of
    // `etelaat_marhale` records.
    field("levels_parts", record.levels_parts);
}

}  // namespace we
