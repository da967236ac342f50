/*
 * Turns the JSON catalogues into records and gathers the pictures that the topic, tile and series
 * lists name. load_catalogues takes each file through the same steps: parse it, check the range of
 * its numbers, then read it over its list. That reading goes through the describe overloads, which
 * pair a JSON key with a member of a record; read_fields calls them for each key it meets. A fault
 * leaves as an exception, so a caller gets the whole set of catalogues or none.
 */
#include "content/catalogue.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "content/json_fields.h"

namespace we {
namespace {

// In the order of pack_kind's enumerators, since both conversions below go by position: "photo"
// and a_clue_photo each stand at index 2. Moving an entry in one list alone would load packs as
// the wrong kind without an error.
constexpr std::array<std::string_view, 8> kind_texts = {"icon_eq", "icon", "photo", "diverse",
                                                        "picture", "clue", "word",  "puzz"};

}  // namespace

std::string kind_text(pack_kind kind) {
    return std::string(kind_texts[static_cast<std::size_t>(kind)]);
}

std::optional<pack_kind> kind_from_text(std::string_view text) {
    const auto found = std::ranges::find(kind_texts, text);
    if (found == kind_texts.end()) return std::nullopt;
    return static_cast<pack_kind>(found - kind_texts.begin());
}

// A value of the wrong type and an unknown name both end as an empty optional, so one check covers
// them. expect throws on it, which is why the dereference needs no test of its own.
static void read_value(const json& from, pack_kind& kind, const json_place& place) {
    const auto named = from.is_string() ? kind_from_text(from.get<std::string>()) : std::nullopt;
    place.expect(named.has_value(), "icon_eq, icon, photo, diverse, picture, clue, word or puzz");
    kind = *named;
}

// The names are the keys in the files, so renaming one here makes existing files fail with an
// unknown field.
void describe(is_record<pack_properties_and_levels_count> auto& record, auto&& field) {
    field("pack_code", record.pack_code);
    field("pack_name", record.pack_name);
    field("pack_name_for_reward", record.pack_name_for_reward);
    field("hard", record.hard);
    field("pack_tile_puzz", record.pack_tile_puzz);
    field("pack_sort_number", record.pack_sort_number);
    field("bonus_number", record.bonus_number);
    field("pack_image", record.pack_image);
    field("pack_image_parts", record.pack_image_parts);
    field("levels_count", record.levels_count);
    field("hard_levels_count", record.hard_levels_count);
    field("level_number_for_start", record.level_number_for_start);
}

void describe(is_record<packs_series> auto& record, auto&& field) {
    field("name", record.name);
    field("packs_properties_and_levels_count_", record.packs_properties_and_levels_count_);
}

void describe(is_record<language_packs> auto& record, auto&& field) {
    field("language", record.language);
    field("rtl", record.rtl);
    field("packs_Series_", record.packs_Series_);
    field("packs_count", record.packs_count);
    field("pack_number_for_start", record.pack_number_for_start);
}

void describe(is_record<pack_properties_and_levels_> auto& record, auto&& field) {
    field("pack_sort_number", record.pack_sort_number);
    field("bonus_number", record.bonus_number);
    field("type_of_game", record.type_of_game);
    field("pack_code", record.pack_code);
    field("pack_name", record.pack_name);
    field("clues_of_pack_clue", record.clues_of_pack_clue);
    field("levels_count", record.levels_count);
    field("pack_price", record.pack_price);
}

void describe(is_record<packs_series_> auto& record, auto&& field) {
    field("name", record.name);
    field("packs_properties_and_levels", record.packs_properties_and_levels);
}

void describe(is_record<mixed_language_packs> auto& record, auto&& field) {
    field("language", record.language);
    field("rtl", record.rtl);
    // The key has no underscore at its end, unlike the one in language_packs; the two spellings
    // are not interchangeable.
    field("packs_Series", record.packs_Series);
    field("packs_count", record.packs_count);
    field("pack_number_for_start", record.pack_number_for_start);
}

void describe(is_record<game_type_and_levels_count> auto& record, auto&& field) {
    field("game_type", record.game_type);
    field("levels_count", record.levels_count);
    field("level_number_for_start", record.level_number_for_start);
}

void describe(is_record<language_levels> auto& record, auto&& field) {
    field("language", record.language);
    field("rtl", record.rtl);
    field("levels_count", record.levels_count);
    field("level_number_for_start", record.level_number_for_start);
    field("game_type_and_levels_count_", record.game_type_and_levels_count_);
}

void describe(is_record<daily_levels_for_language> auto& record, auto&& field) {
    field("language", record.language);
    field("levels", record.levels);
}

namespace {

/// Every number in a catalogue is a count, a place or a price. The lists reserve memory by the counts and add them up,
/// and a price below zero would pay the player for a pack.
void refuse_absurd_numbers(const json& value, const json_place& place) {
    constexpr int limit = 10'000;
    // Both ends are allowed: 0 and 10000 pass, -1 and 10001 are refused. A fraction such as 2.5
    // passes here and fails later, when read_value wants a whole number for an int.
    if (value.is_number() && !(value.get<double>() >= 0 && value.get<double>() <= limit)) {
        place.fail("expected a number from 0 to " + std::to_string(limit));
    }
    // Ends the descent at a number or a text: iterating over such a value would yield the value
    // itself again, without end.
    if (!value.is_structured()) return;
    for (std::size_t index = 0; const auto& [key, member] : value.items()) {
        // The place made here keeps a pointer to its parent, which lives on in the caller's frame
        // while the call runs.
        refuse_absurd_numbers(member, value.is_array() ? place.element(index++) : place.member(key));
    }
}

}  // namespace

catalogues load_catalogues(const std::filesystem::path& assets) {
    catalogues result;
    const auto read = [&](const char* name, auto& entries) {
        const auto file = assets / "catalogues" / name;
        const json_place place(file.string());
        const json contents = read_json_file(file);
        // Works on the parsed JSON before a record is filled, so one check serves the differing
        // record types and no number out of range reaches a list.
        refuse_absurd_numbers(contents, place);
        read_value(contents, entries, place);
    };
    each_catalogue(result, read);
    return result;
}

std::vector<catalogued_picture> named_pictures(const catalogues& all) {
    std::vector<catalogued_picture> pictures;
    // These three share one element type, so one loop serves them. They are taken by pointer
    // because catalogue_file recognises a list by its address; a copy would make it throw.
    for (const auto* entries : {&all.topics, &all.tiles, &all.series}) {
        const auto name = std::filesystem::path(catalogue_file(all, *entries)).stem().string();
        for (const auto& entry : *entries) {
            for (const auto& series : entry.packs_Series_) {
                for (const auto& pack : series.packs_properties_and_levels_count_) {
                    const auto place = fmt::format("{} {} {}", name, entry.language, pack.pack_code);
                    pictures.push_back({place, pack.pack_image});
                    // A quarter carries the place of its pack, so a message about it leads to the
                    // pack.
                    for (const auto& quarter : pack.pack_image_parts) pictures.push_back({place, quarter});
                }
            }
        }
    }
    std::erase_if(pictures, [](const catalogued_picture& named) { return !named.image; });
    return pictures;
}

}  // namespace we
