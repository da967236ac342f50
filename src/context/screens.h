#pragma once

#include "engine/node.h"

namespace we {

/// Every screen and popup. Each is made as large as the canvas, empty and hidden, before any component is built, so
/// components can hold them in any order. The members stand in drawing order.
struct screen_objects {
    explicit screen_objects(node root);

    node background;

    // The layers, for whatever else needs a place among them.
    node screen_layer;
    node top_bar;  ///< over every screen: back or sound button, coin and gem counters
    node popup_layer;
    node flight_layer;
    node overlay_layer;  ///< what the outside services show, over `cover`

    node main_menu, select_game_type;
    node packs, packs__, tile_puzz_packs, series;
    node levels, levels__, levels_tile_puzz, master_levels, a_clue_levels, pro_levels;
    node game, master_game, daily_game, pro_game, bonus_game;
    node multiple_equation_game, multiple_equation_game_unclassified, game_tile_puzz;
    node multiple_equation_game_a_clue, multiple_equation_game_a_clue_normal;

    node play_panel, word_equation_panel, language;

    node request_for_hint_equation_add, request_for_hint_equation_pass, request_for_hint_equation_remove;
    node request_for_hint, watch_a_video_for_hint, request_for_pass_pack_with_coins, request_for_pass_pack_with_ad;
    node unlock_with_gem, theme_panel;

    node gem_shop, shop;

    node go_to_master, go_to_daily, after_pack_5, after_pack_3, rate, there_is_not_available_video;
    node privacy_policy, credits, unsuccessful_purchase, exit, gift_panel, play_again_daily_puzzle;
    node damaged_progress, unsaved_progress;

    node daily_puzzle_reward, main_pack_s_reward, new_pack_message, pack_s_reward__, new_packs_access, pack_s_reward;
    node pics_mode_reward, level_s_reward;

    node coins, gems;
    node cover;
    node splash;
};

/// A new hidden child as large as its parent.
node add_screen(node layer, std::string_view name);

}  // namespace we
