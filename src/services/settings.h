#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/picture.h"
#include "services/remote_values.h"

namespace we {

struct sound_ {
    std::string name;
    std::string sound;  ///< a file in assets/sounds
};

struct bg_and_name_of_themes {
    std::string name_of_theme;
    std::string title;  ///< in English
    picture them_bg;
    int coin_amount = 0;  ///< 0 is free
};

struct advert_settings {
    bool enabled = true;
    std::string game_id;  ///< at the video network
    std::string interstitial_unit_id;
    std::string rewarded_unit_id;
    std::string banner_unit_id;
    std::string rewarded_interstitial_unit_id;
};

/// The identifiers of the boards. The offline service shows them as their titles.
struct leaderboard_settings {
    bool signed_in = true;
    std::string completed_levels;
    std::string topiced;
    std::string tile_puzz;
    std::string pics_mode;
    std::string a_clue_icon;
    std::string a_clue_photo;
    std::string general;
    std::string miscellaneous;
    std::string achievement;
};

/// In the three addresses "{0}" stands for an identifier. An empty address opens nothing.
struct store_settings {
    std::string package;
    std::string other_game_package;
    std::string developer;
    std::string app_page;
    std::string comments_page;
    std::string developer_page;
};

/// assets/settings.json.
struct settings {
    std::string language = "english";  ///< until the player chooses one
    std::string version_code = "1";    ///< a new one starts every half-played level afresh
    std::string game_type = "=";
    bool only_word_equation = true;
    bool all_packs_unlocked = true;

    // For development: forget everything, or only the balances, at each start.
    bool prefs_delete = false;
    bool delete_prefs = false;
    // For development too: labels with the frame rate, and with the advert status and the world clock.
    bool show_fps_meter = false;
    bool show_service_status = false;

    int number_of_channels = 20;
    std::vector<sound_> sounds;
    std::vector<bg_and_name_of_themes> themes;
    remote_values remote;  ///< until stored or fetched ones replace them

    // The outside services. Without an address, one works offline.
    std::string remote_config_address;
    std::string world_time_address;
    bool analytics = true;
    advert_settings adverts;
    leaderboard_settings leaderboards;
    store_settings store;
    std::string hyperlink_string;  ///< a link under the rating prompt; none if empty
};

/// The shipped settings, and over them whichever members the `overlay` file names. Throws input_error.
settings load_settings(const std::filesystem::path& assets, const std::filesystem::path& overlay = {});

}  // namespace we
