#pragma once

#include <string>

#include "content/picture.h"
#include "context/blocker.h"
#include "context/game_screen.h"
#include "context/lists.h"
#include "context/messages.h"
#include "context/screens.h"

namespace we {

/// The catalogue that a level was chosen from. It decides the keys, rewards and analytics at the level's end.
enum class level_origin { topics, mixed, tiles, mode_list };

/// The level being played. Whoever opens a level writes this before showing the game screen; game screens, claims,
/// passes and the back key read it and never guess from a list's selection. The daily screen picks its own level.
struct opened_level {
    std::string asset_name;
    int level_number = 1;            ///< from 1; of a bonus level, its bonus number
    std::string kind;                ///< `type_of_game_` when it was opened
    int level_number_for_start = 1;  ///< the level frontier before any is stored
    level_origin origin = level_origin::topics;

    level_list* list = nullptr;  ///< null for a bonus level
    pack_list* packs = nullptr;  ///< null for the lists of the mode menus

    /// Where leaving the level leads.
    node list_screen() const { return list ? list->screen() : pack_screen(); }
    /// Where finishing the pack's last level leads.
    node pack_screen() const { return packs ? packs->screen() : list ? list->screen() : node{}; }
};

/// What the screens hand to each other. A screen writes here and shows the next one, which reads it as it appears.
struct navigation_context {
    explicit navigation_context(node root) : screens(root) {}

    screen_objects screens;
    blocker cover{screens.cover};
    messages* navigation = nullptr;  ///< set before the stage begins
    game_registry games;
    list_registry lists;

    // Switches from the settings.
    bool only_word_equation = true;  ///< back from a pack list leads to the menu, not to the game types
    bool all_packs_unlocked = true;

    // The mode.
    std::string game_type = "=";       ///< "=" for equations; "one", "six" or "clue" for the picture-word game
    std::string type_of_game;          ///< the catalogue family chosen in the menu
    std::string type_of_game_;         ///< the kind of the selected pack
    std::string game_mode_for_unlock;  ///< the mode that "unlock with gem game mode" offers

    // The selected pack.
    std::string pack_code_for_prefs;  ///< its code and "!"
    std::string pack_code_for_load;   ///< its code and a blank
    std::string pack_name;
    std::string pack_name_for_reward;
    std::string pack_name_for_unlock_with_coin;
    picture pack_image;
    int pack_sort_number = 0;
    int pack_price = 0;
    int levels_count = 0;
    int level_number_for_start = 1;

    opened_level level;

    // The level or pack just finished, for the reward popups.
    bool word_bonus = false;
    int previouse_levels_count = 0;
    std::string pack_name_for_reward_previous;
    picture pack_image_previous;
    bool main_pack_complete = false;
    bool new_pack = false;
    bool unlocked_message_daily = false;
    bool unlocked_message_classified = false;

    bool down_panel_is_hidden = false;  ///< the next screen slides the bottom panel in
};

}  // namespace we
