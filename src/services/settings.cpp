/*
 * Loads the settings by reading the shipped file and then an optional overlay into the same
 * object. The `describe` functions pair each JSON name with its field, and both the reading and
 * the range check of the remote values rely on them. After each file `read_over` checks the merged
 * result, so the shipped file has to be valid by itself and a mistake in the overlay is reported
 * against the overlay. Files named by the settings must already exist under the assets folder.
 */
#include "services/settings.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/files.h"
#include "base/input_error.h"
#include "content/json_fields.h"

namespace we {

// Local fields are listed as well as fetched ones, so a settings file can set both kinds.
void describe(is_record<remote_values> auto& record, auto&& field) {
#define FETCHED_FIELD(type, name, built_in) field(#name, record.name);
#define LOCAL_FIELD(type, name, built_in) field(#name, record.name);
#include "services/remote_fields.def"
}

void describe(is_record<sound_> auto& record, auto&& field) {
    field("name", record.name);
    field("sound", record.sound);
}

void describe(is_record<bg_and_name_of_themes> auto& record, auto&& field) {
    field("name_of_theme", record.name_of_theme);
    field("title", record.title);
    field("them_bg", record.them_bg);
    field("coin_amount", record.coin_amount);
}

void describe(is_record<advert_settings> auto& record, auto&& field) {
    field("enabled", record.enabled);
    field("game_id", record.game_id);
    field("interstitial_unit_id", record.interstitial_unit_id);
    field("rewarded_unit_id", record.rewarded_unit_id);
    field("banner_unit_id", record.banner_unit_id);
    field("rewarded_interstitial_unit_id", record.rewarded_interstitial_unit_id);
}

void describe(is_record<leaderboard_settings> auto& record, auto&& field) {
    field("signed_in", record.signed_in);
    field("completed_levels", record.completed_levels);
    field("topiced", record.topiced);
    field("tile_puzz", record.tile_puzz);
    field("pics_mode", record.pics_mode);
    field("a_clue_icon", record.a_clue_icon);
    field("a_clue_photo", record.a_clue_photo);
    field("general", record.general);
    field("miscellaneous", record.miscellaneous);
    field("achievement", record.achievement);
}

void describe(is_record<store_settings> auto& record, auto&& field) {
    field("package", record.package);
    field("other_game_package", record.other_game_package);
    field("developer", record.developer);
    field("app_page", record.app_page);
    field("comments_page", record.comments_page);
    field("developer_page", record.developer_page);
}

// Nested records and lists are handed on as single fields; the records have their own `describe`
// above.
void describe(is_record<settings> auto& record, auto&& field) {
    field("language", record.language);
    field("version_code", record.version_code);
    field("game_type", record.game_type);
    field("only_word_equation", record.only_word_equation);
    field("all_packs_unlocked", record.all_packs_unlocked);
    field("prefs_delete", record.prefs_delete);
    field("delete_prefs", record.delete_prefs);
    field("show_fps_meter", record.show_fps_meter);
    field("show_service_status", record.show_service_status);
    field("number_of_channels", record.number_of_channels);
    field("sounds", record.sounds);
    field("themes", record.themes);
    field("remote", record.remote);
    field("remote_config_address", record.remote_config_address);
    field("world_time_address", record.world_time_address);
    field("analytics", record.analytics);
    field("adverts", record.adverts);
    field("leaderboards", record.leaderboards);
    field("store", record.store);
    field("hyperlink_string", record.hyperlink_string);
}

namespace {

// The error text in `read_over` repeats these, so change both together.
constexpr std::string_view game_types[] = {"=", "one", "six", "clue"};
constexpr int most_channels = 256;
/// Settings are a few KB; a file far past that is not one, and is refused before it fills the memory.
constexpr std::size_t most_settings_bytes = 256 * 1024;

/// A field that names another file is checked where it is written, so that a mistake names the settings file.
void check_files_named(const settings& options, const std::filesystem::path& assets, const json_place& place) {
    const auto languages = assets / "languages";
    std::string known;
    for (const auto& file : files_below(languages, ".json")) {
        // Files in subfolders are passed over, since a language is looked up directly in this
        // folder. The names gather as a quoted list such as "english", "french" for the error
        // message.
        if (file.parent_path() == languages) known += (known.empty() ? "\"" : ", \"") + file.stem().string() + '"';
    }
    // Passing an error code makes is_regular_file answer false where it might throw, so a failed
    // lookup is reported as a settings mistake. The code itself is not read.
    std::error_code absent;
    place.member("language")
        .expect(is_regular_file(languages / (options.language + ".json"), absent),
                fmt::format("a language of {}: {}", languages.string(), known));
    const auto sounds = place.member("sounds");
    for (std::size_t index = 0; index < options.sounds.size(); ++index) {
        const auto element = sounds.element(index);
        const auto at = element.member("sound");
        std::filesystem::path clip;
        // path_inside reports a bad path without knowing where it was written; this reports it
        // again at the "sound" member of that list element.
        try {
            clip = path_inside(assets / "sounds", options.sounds[index].sound);
        } catch (const input_error& failure) {
            at.fail(failure.what());
        }
        at.expect(is_regular_file(clip, absent), "a file of " + (assets / "sounds").string());
    }
}

void read_over(settings& options, const std::filesystem::path& file, const std::filesystem::path& assets) {
    const json_place place(file.string());
    // Fields that the file does not name keep what they had, which is how an overlay can be
    // partial.
    read_value(parse_json(read_file(file, most_settings_bytes), place), options, place);
    // Needs the values just read, and looks at all sounds, including those that came from an
    // earlier file.
    check_files_named(options, assets, place);

    place.member("game_type")
        .expect(std::ranges::count(game_types, options.game_type) > 0, R"("=", "one", "six" or "clue")");
    place.member("number_of_channels")
        .expect(options.number_of_channels <= most_channels, "at most " + std::to_string(most_channels));
    // Prices are amounts too and follow the same rule as the remote numbers. A theme is located by
    // its name, whereas a sound is located by its index.
    for (const auto& theme : options.themes) {
        place.member("themes")
            .member(theme.name_of_theme)
            .member("coin_amount")
            .expect(takes(theme.coin_amount), taken_amounts);
    }
    // Reuses the field list so that a new remote field is checked without any change here. `takes`
    // accepts every value that is not an int, so only whole numbers can fail.
    describe(options.remote, [&](const char* name, const auto& field) {
        place.member("remote").member(name).expect(takes(field), taken_amounts);
    });
}

}  // namespace

settings load_settings(const std::filesystem::path& assets, const std::filesystem::path& overlay) {
    settings options;
    // The shipped file comes first because the later reading wins. An empty overlay path means
    // that there is none.
    read_over(options, assets / "settings.json", assets);
    if (!overlay.empty()) read_over(options, overlay, assets);
    return options;
}

}  // namespace we
