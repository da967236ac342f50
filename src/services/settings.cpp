#include "services/settings.h"

#include <algorithm>

#include "content/json_fields.h"

namespace we {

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

constexpr std::string_view game_types[] = {"=", "one", "six", "clue"};
constexpr int most_channels = 256;

void read_over(settings& options, const std::filesystem::path& file) {
    read_json_file(file, options);

    const json_place place(file.string());
    place.member("game_type")
        .expect(std::ranges::count(game_types, options.game_type) > 0, R"("=", "one", "six" or "clue")");
    place.member("number_of_channels")
        .expect(options.number_of_channels <= most_channels, "at most " + std::to_string(most_channels));
    for (const auto& theme : options.themes) {
        place.member("themes")
            .member(theme.name_of_theme)
            .member("coin_amount")
            .expect(takes(theme.coin_amount), taken_amounts);
    }
    describe(options.remote, [&](const char* name, const auto& field) {
        place.member("remote").member(name).expect(takes(field), taken_amounts);
    });
}

}  // namespace

settings load_settings(const std::filesystem::path& assets, const std::filesystem::path& overlay) {
    settings options;
    read_over(options, assets / "settings.json");
    if (!overlay.empty()) read_over(options, overlay);
    return options;
}

}  // namespace we
