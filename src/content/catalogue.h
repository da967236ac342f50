#pragma once

#include <concepts>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "content/picture.h"

namespace we {

/// A pack of the topic or tile catalogue, or a series of the series catalogue.
struct pack_properties_and_levels_count {
    std::string pack_code;
    std::string pack_name;  ///< may hold line feeds
    std::string pack_name_for_reward;
    bool hard = false;
    int pack_tile_puzz = 0;
    int pack_sort_number = 0;  ///< its number in the list, from 1
    int bonus_number = 0;
    picture pack_image;
    std::vector<picture> pack_image_parts;  ///< tile packs: the four quarters of the picture
    int levels_count = 0;
    int hard_levels_count = 0;
    int level_number_for_start = 0;
};

struct packs_series {
    std::string name;
    std::vector<pack_properties_and_levels_count> packs_properties_and_levels_count_;
};

/// One language's entry in the topic, tile or series catalogue.
struct language_packs {
    std::string language;
    bool rtl = false;
    std::vector<packs_series> packs_Series_;
    int packs_count = 0;
    int pack_number_for_start = 0;  ///< the pack frontier before any is stored
};

/// What a pack of the mixed catalogue plays.
enum class pack_kind { pic_eq, a_clue_icon, a_clue_photo, no_topic_icons, a_clue_cartoon, a_clue, a_word, tile_puzz };

/// The text that stands for a kind in catalogues, keys and asset names: "icon_eq", "icon", "photo" and so on.
std::string kind_text(pack_kind kind);
std::optional<pack_kind> kind_from_text(std::string_view text);

/// A pack of the mixed catalogue.
struct pack_properties_and_levels_ {
    int pack_sort_number = 0;
    int bonus_number = 0;
    pack_kind type_of_game = pack_kind::pic_eq;
    std::string pack_code;
    std::string pack_name;
    std::vector<std::string> clues_of_pack_clue;
    int levels_count = 4;
    int pack_price = 0;  ///< gems; 0 is free
};

struct packs_series_ {
    std::string name;
    std::vector<pack_properties_and_levels_> packs_properties_and_levels;
};

/// One entry of the mixed catalogue.
struct mixed_language_packs {
    std::string language;  ///< the language, a blank and the menu family: "english all"
    bool rtl = false;
    std::vector<packs_series_> packs_Series;
    int packs_count = 0;
    int pack_number_for_start = 0;
};

struct game_type_and_levels_count {
    std::string game_type;  ///< the menu family: "normal", "photo", "icon" or "picture"
    int levels_count = 0;
    int level_number_for_start = 0;
};

/// One entry in the catalogue of a mode's level list. The one-clue lists go by its per-mode entries.
struct language_levels {
    std::string language;
    bool rtl = false;
    int levels_count = 0;
    int level_number_for_start = 0;
    std::vector<game_type_and_levels_count> game_type_and_levels_count_;
};

struct daily_levels_for_language {
    std::string language;
    std::vector<std::string> levels;  ///< resource paths, in play order
};

/// Everything under assets/catalogues, a file for each member.
struct catalogues {
    std::vector<language_packs> topics;
    std::vector<language_packs> tiles;
    std::vector<language_packs> series;
    std::vector<mixed_language_packs> mixed;
    std::vector<language_levels> pack_levels;  ///< a row for each game type; "=" takes its counts from the pack
    std::vector<language_levels> a_clue_levels;
    std::vector<language_levels> topiced_levels;
    std::vector<language_levels> master_levels;
    std::vector<language_levels> pro_levels;
    std::vector<daily_levels_for_language> daily;
};

/// Every catalogue with its file under assets/catalogues. The loader and the start's checks both walk this list, so a
/// catalogue added to it is read and checked alike.
template <class all_catalogues, class visit>
requires std::same_as<std::remove_const_t<all_catalogues>, catalogues>
void each_catalogue(all_catalogues& all, visit&& each) {
    each("topics.json", all.topics);
    each("tiles.json", all.tiles);
    each("series.json", all.series);
    each("mixed.json", all.mixed);
    each("pack_levels.json", all.pack_levels);
    each("a_clue_levels.json", all.a_clue_levels);
    each("topiced_levels.json", all.topiced_levels);
    each("master_levels.json", all.master_levels);
    each("pro_levels.json", all.pro_levels);
    each("daily.json", all.daily);
}

/// The file of one of the catalogues of `all`: "daily.json" of `all.daily`. Throws std::invalid_argument for a list
/// that is none of them, whose empty name would leave a message naming the folder in place of the file.
template <class entries>
std::string catalogue_file(const catalogues& all, const entries& catalogue) {
    std::string file;
    each_catalogue(all, [&](const char* name, const auto& each) {
        if (static_cast<const void*>(&each) == static_cast<const void*>(&catalogue)) file = name;
    });
    if (file.empty()) throw std::invalid_argument("a list that is none of the catalogues has no file");
    return file;
}

/// Throws input_error.
catalogues load_catalogues(const std::filesystem::path& assets);

/// A picture that a catalogue names, and where: "topics english animals".
struct catalogued_picture {
    std::string place;
    picture image;
};
/// The pictures of every pack and series, the empty ones left out.
std::vector<catalogued_picture> named_pictures(const catalogues& all);

}  // namespace we
